/*
 * Looks up what lies under the finger on a press, a move or a lift, and passes the touch along
 * that chain until a node takes it. The press also fixes the tap target, the list that may scroll
 * and the owner of the keyboard. Once the list calls the movement a drag, it alone follows the
 * finger, and the nodes that held the touch get Cancelled. Nodes are held by weak pointers,
 * because a handler may remove them at any call.
 */
#include "platform/display/touch_router.h"

#include <algorithm>

#include "platform/display/canvas.h"
#include "platform/display/scroll_node.h"
#include "platform/display/text_field_node.h"

namespace brivo {
namespace {

using Chain = std::vector<std::weak_ptr<Node>>;

template <typename Test>
std::shared_ptr<Node> firstIn(const Chain& chain, Test test) {
    for (const auto& watched : chain) {
        if (auto node = watched.lock(); node && test(*node)) return node;
    }
    return nullptr;
}

std::shared_ptr<Node> tapTargetIn(const Chain& chain) {
    return firstIn(chain, [](const Node& node) { return node.takesTaps; });
}

/// The list that holds the topmost listener, unless that is a shield above the list.
std::weak_ptr<Node> scrollerIn(const Chain& chain) {
    // The walk starts at the topmost listener and goes up, so of nested lists the innermost is
    // found.
    const auto top = firstIn(chain, [](const Node& node) { return !node.touchHandlers.empty(); });
    for (Node* node = top.get(); node; node = node->parentNode()) {
        if (dynamic_cast<ScrollNode*>(node)) return node->watch();
    }
    return {};
}

/// Any handler may remove its node or add handlers, so each is looked up afresh and copied.
bool notify(const std::weak_ptr<Node>& watched, const Touch& touch) {
    bool taken = false;
    for (std::size_t i = 0; !watched.expired() && i < watched.lock()->touchHandlers.size(); ++i) {
        const TouchHandler handler = watched.lock()->touchHandlers[i];
        // There is no early exit: the node's other handlers still hear a touch that one has taken.
        // Only nodes further along the chain miss it.
        taken |= handler(touch);
    }
    return taken;
}

// A node that an Ended handler has removed or hidden gets no tap. The handlers are copied once, so
// one that is added during the tap waits for the next tap.
void tap(const std::weak_ptr<Node>& watched) {
    if (watched.expired() || !watched.lock()->isVisible()) return;
    const auto handlers = watched.lock()->tapHandlers;
    for (const Callback& handler : handlers) {
        if (!watched.expired()) handler();
    }
}

}  // namespace

void TouchRouter::handle(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) return press(touch.position);
    if (!isDown_) return;
    if (touch.phase == Touch::Phase::Moved) return move(touch.position);
    if (touch.phase == Touch::Phase::Ended) return release(touch.position);
    cancel();
}

void TouchRouter::wheel(Point position, double distance) {
    if (Node* node = scrollerIn(chainAt(position)).lock().get()) {
        static_cast<ScrollNode*>(node)->wheel(distance);
    }
}

void TouchRouter::press(Point position) {
    // If a press is still under way, its nodes get Cancelled before origin_ changes.
    cancel();
    isDown_ = true;
    origin_ = position;
    const Chain chain = chainAt(position);
    tapTarget_ = tapTargetIn(chain);
    scroller_ = scrollerIn(chain);
    if (scroller()) scroller()->stop();
    moveKeyboard(chain);
    deliver({Touch::Phase::Began, position}, chain);
}

void TouchRouter::move(Point position) {
    // The distance counts from the press and not from the last move, so a slow drag adds up too.
    if (!isDragging_ && scroller() && scroller()->isDrag(position - origin_)) {
        isDragging_ = true;
        scroller()->beginDrag(origin_);
        cancelAllBut({});
    }
    if (!isDragging_) return deliver({Touch::Phase::Moved, position}, chainAt(position));
    // Asked for again, since a Cancelled handler may have removed the list.
    if (scroller()) scroller()->dragTo(position);
}

void TouchRouter::release(Point position) {
    isDown_ = false;
    if (isDragging_) {
        if (scroller()) scroller()->endDrag();
        return;
    }
    // The tap's way is fixed first: it must not fall through to what the release uncovers.
    const Chain chain = chainAt(position);
    Chain tapped;
    // With a chain of label, button and group, where only the button takes taps, label and button
    // are tapped and the group is not. If neither press nor release found a target, the whole
    // chain is tapped.
    if (tapTargetIn(chain) == tapTarget_.lock()) {
        for (const auto& node : chain) {
            tapped.push_back(node);
            if (node.lock()->takesTaps) break;
        }
    }
    deliver({Touch::Phase::Ended, position}, chain);
    for (const auto& node : tapped) tap(node);
}

void TouchRouter::cancel() {
    isDown_ = isDragging_ = false;
    cancelAllBut({});
}

/// All that lies at `position`, top to bottom, each group after the last of its children.
Chain TouchRouter::chainAt(Point position) const {
    const std::vector<Node*> hits = canvas_.nodesAt(position);
    Chain chain;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // Each hit climbs towards the root, but stops at a group that is or holds the next hit, as
        // a later climb adds it. If group G holds A above B and both are hit, A stops below G and
        // B goes on through it: A, B, G.
        const Node* next = i + 1 < hits.size() ? hits[i + 1] : nullptr;
        for (Node* node = hits[i]; node; node = node->parentNode()) {
            if (next && (node == next || node->isAncestorOf(next))) break;
            chain.push_back(node->watch());
        }
    }
    return chain;
}

void TouchRouter::deliver(const Touch& touch, const Chain& chain) {
    cancelAllBut(chain);
    Chain reached;
    for (const auto& node : chain) {
        reached.push_back(node);
        if (notify(node, touch)) break;
    }
    // Nodes behind the taker may have had an earlier phase but did not get this one, so their
    // touch ends here.
    cancelAllBut(reached);
    held_ = touch.isDown() ? reached : Chain();
}

void TouchRouter::cancelAllBut(const Chain& spared) {
    // held_ is emptied first and refilled with the spared nodes only. A node that is gone matches
    // nothing, and notify() passes over it. Cancelled carries the place of the press, not the
    // finger's latest.
    for (const auto& held : std::exchange(held_, {})) {
        if (firstIn(spared, [&](const Node& node) { return &node == held.lock().get(); })) {
            held_.push_back(held);
        } else {
            notify(held, {Touch::Phase::Cancelled, origin_});
        }
    }
}

void TouchRouter::moveKeyboard(const Chain& chain) {
    // A node that takes taps hides a field beneath it: a press there releases the keyboard.
    const auto top = firstIn(chain, [](Node& node) {
        return node.takesTaps || dynamic_cast<TextFieldNode*>(&node) != nullptr;
    });
    auto* field = dynamic_cast<TextFieldNode*>(top.get());
    inTextField_ = field != nullptr;
    if (field) return field->takeKeyboard();
    canvas_.releaseKeyboard();
}

ScrollNode* TouchRouter::scroller() const {
    // scroller_ is only set from scrollerIn(), which finds ScrollNodes or nothing, so the cast
    // holds.
    return static_cast<ScrollNode*>(scroller_.lock().get());
}

}  // namespace brivo
