#include "platform/display/text_field_node.h"

#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QLineEdit>

#include "platform/display/canvas.h"
#include "platform/display/text_node.h"

namespace brivo {

class TextFieldNode::Proxy : public QGraphicsProxyWidget {
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

    QLineEdit& edit() const { return *static_cast<QLineEdit*>(widget()); }

    Callback onEnded;

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QGraphicsProxyWidget::focusOutEvent(event);
        // A visit to another window, say to copy a friend's id, does not end the typing.
        if (onEnded && event->reason() != Qt::ActiveWindowFocusReason) onEnded();
    }
};

TextFieldNode::TextFieldNode(Canvas& canvas, const TextFieldOptions& options)
    : Node(canvas, options.size), proxy_(std::make_unique<Proxy>(this)) {
    auto edit = std::make_unique<QLineEdit>(QString::fromStdString(options.text));
    edit->setPlaceholderText(QString::fromStdString(options.placeholder));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(gameFont(options.fontSize, false));
    edit->setFrame(false);
    edit->setMaxLength(200);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedSize(extent().size().toSize());
    edit->setAttribute(Qt::WA_TranslucentBackground, !options.hasBackground);

    QPalette palette;
    palette.setColor(QPalette::Base, toQt(options.hasBackground ? WHITE : CLEAR));
    palette.setColor(QPalette::Text, toQt(options.textColor));
    palette.setColor(QPalette::PlaceholderText, toQt(options.textColor.withAlpha(0.45)));
    edit->setPalette(palette);

    QObject::connect(edit.get(), &QLineEdit::returnPressed, [this] { emitLater(onSubmitted); });
    proxy_->onEnded = [this] { emitLater(onEnded); };
    proxy_->setWidget(edit.release());
    proxy_->setPos(extent().topLeft());
}

TextFieldNode::~TextFieldNode() {
    proxy_->onEnded = {};
}

std::string TextFieldNode::text() const {
    return proxy_->edit().text().toStdString();
}

void TextFieldNode::clear() {
    proxy_->edit().clear();
}

void TextFieldNode::takeKeyboard() {
    proxy_->setFocus();
    proxy_->edit().setFocus();  // else the proxy passes keys on, but no input method's text
}

void TextFieldNode::releaseKeyboard() {
    proxy_->clearFocus();
}

/// Qt is in the middle of its own event, which must not see the field removed.
void TextFieldNode::emitLater(Event<>& event) {
    canvas().scheduler().after(0ms, [&event] { event.emit(); }).addTo(kept);
}

}  // namespace brivo
