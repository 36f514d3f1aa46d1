/*
 * Creates a TextFieldNode under the parent and passes calls on to it; without a parent the handle
 * stays empty, text() gives an empty string and the other calls do nothing.
 */
#include "platform/display/text_field.h"

#include "platform/display/text_field_node.h"

namespace brivo {

TextField::TextField(const Group& parent, const TextFieldOptions& options)
    : Placeable(parent ? Placeable(parent.node()->add<TextFieldNode>(options)) : Placeable()) {}

std::string TextField::text() const {
    return node() ? nodeAs<TextFieldNode>()->text() : "";
}

void TextField::clear() const {
    if (auto* field = nodeAs<TextFieldNode>()) field->clear();
}

void TextField::focus() const {
    if (auto* field = nodeAs<TextFieldNode>()) field->takeKeyboard();
}

void TextField::onSubmitted(Callback handler) const {
    // Without a field the handler is dropped and never called.
    if (auto* field = nodeAs<TextFieldNode>()) keep(field->onSubmitted.listen(std::move(handler)));
}

}  // namespace brivo
