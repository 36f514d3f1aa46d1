/*
 * Puts a Qt line edit into the scene through a graphics proxy, so that typing and input methods
 * are Qt's own work. The options are applied once, in the constructor; after that, reading,
 * clearing and focusing all reach the same widget through the proxy. Enter comes back out as
 * onSubmitted, from a scheduler callback.
 */
#include "platform/display/text_field_node.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>

#include "platform/display/canvas.h"
#include "platform/display/text_node.h"

namespace brivo {

TextFieldNode::TextFieldNode(Canvas& canvas, const TextFieldOptions& options)
    : Node(canvas, options.size), proxy_(std::make_unique<QGraphicsProxyWidget>(this)) {
    auto edit = std::make_unique<QLineEdit>(QString::fromStdString(options.text));
    edit->setPlaceholderText(QString::fromStdString(options.placeholder));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(gameFont(options.fontSize, false));
    edit->setFrame(false);
    // Qt cuts a starting text that is longer than this as well.
    edit->setMaxLength(200);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedSize(extent().size().toSize());
    edit->setAttribute(Qt::WA_TranslucentBackground, !options.hasBackground);

    QPalette palette;
    palette.setColor(QPalette::Base, toQt(options.hasBackground ? WHITE : CLEAR));
    palette.setColor(QPalette::Text, toQt(options.textColor));
    palette.setColor(QPalette::PlaceholderText, toQt(options.textColor.withAlpha(0.45)));
    edit->setPalette(palette);

    // Later, since Qt is in the middle of its own event, which must not see the field removed.
    QObject::connect(edit.get(), &QLineEdit::returnPressed, [this, &canvas] {
        canvas.scheduler().after(0ms, [this] { onSubmitted.emit(); }).addTo(kept);
    });
    // The proxy owns the edit from here on. The connection above has to come first, as edit is
    // null after release().
    proxy_->setWidget(edit.release());
    proxy_->setPos(extent().topLeft());
}

TextFieldNode::~TextFieldNode() = default;

std::string TextFieldNode::text() const {
    return lineEdit().text().toStdString();
}

void TextFieldNode::clear() {
    lineEdit().clear();
}

void TextFieldNode::takeKeyboard() {
    proxy_->setFocus();
    lineEdit().setFocus();  // else the proxy passes keys on, but no input method's text
}

QLineEdit& TextFieldNode::lineEdit() const {
    // The constructor gives the proxy a QLineEdit and nothing here replaces it, so the cast holds.
    return *static_cast<QLineEdit*>(proxy_->widget());
}

}  // namespace brivo
