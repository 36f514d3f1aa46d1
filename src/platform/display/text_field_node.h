#pragma once

#include "platform/display/node.h"
#include "platform/display/text_field.h"

namespace brivo {

class TextFieldNode : public Node {
public:
    TextFieldNode(Canvas& canvas, const TextFieldOptions& options);
    ~TextFieldNode() override;

    std::string text() const;
    void clear();
    void takeKeyboard();
    void releaseKeyboard();

    Event<> onSubmitted;
    Event<> onEnded;

private:
    class Proxy;

    void emitLater(Event<>& event);

    std::unique_ptr<Proxy> proxy_;
};

}  // namespace brivo
