/*
 * A scene node around a Qt line edit, which it reaches through a proxy, with an event that tells
 * of Enter.
 */
#pragma once

#include "platform/display/node.h"
#include "platform/display/text_field.h"

class QGraphicsProxyWidget;
class QLineEdit;

namespace brivo {

class TextFieldNode : public Node {
public:
    TextFieldNode(Canvas& canvas, const TextFieldOptions& options);
    ~TextFieldNode() override;

    std::string text() const;
    void clear();
    void takeKeyboard();

    Event<> onSubmitted;

private:
    QLineEdit& lineEdit() const;

    std::unique_ptr<QGraphicsProxyWidget> proxy_;
};

}  // namespace brivo
