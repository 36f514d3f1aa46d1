/*
 * Lays out the help tab: a fixed board with a scrolling page on it that holds a title and one long
 * text.
 */
#include "screens/alliance/alliance_guide.h"

#include "platform/display/scroll_view.h"

namespace brivo {
namespace {

// Leaves a rim of 54 at the sides and 32 above and below when centred on the 1058 by 670 board.
constexpr Size PAGE_SIZE{950, 606};

// A raw string, so its line breaks and blank lines appear on the page as they stand here.
constexpr auto HELP = R"(【結盟的好處】
・你每胡一把，盟友都會為你的金庫添一筆金幣。
・盟友胡牌時，你還有機會分到寶石。
・升級「聯盟」，就能結交更多盟友。
・好友度越高，盟友胡牌時你分到的就越多。
・花費鑽石，可以提升你和盟友的好友度。

【金庫與寶石庫】
・金庫累積盟友分紅與「金蛋」產出，倒數結束即可領取。
・寶石庫累積盟友胡牌時分到的寶石，倒數結束即可領取。

【容量上限】
・存滿之後就不會再增加，記得常回來領取。
・升級「金庫」，可以存放更多金幣。
・升級「寶石庫」，可以存放更多寶石。

【如何新增盟友】
・按下「分享」，透過社群軟體邀請親朋好友。
・輸入對方的 UID，直接送出結盟邀請。
・從系統推薦的玩家中，挑選合得來的牌友。

請注意：解除結盟需要花費 10 顆鑽石。)";

}  // namespace

void addAllianceGuide(const Group& view) {
    const Group board = view.addGroup().at({0, 60});
    board.addImage("img/alliance/guide/bg.png", {1058, 670});

    const Group page = ScrollView(board, PAGE_SIZE, Axis::Vertical, 20).content();
    page.addText("盟友指南", {.size = 48, .bold = true, .outline = Outline{}})
        .anchored(TOP)
        .at({PAGE_SIZE.width / 2, 10});
    // Wrapped to the page's width and left to grow downwards. It starts at 80 to clear the title,
    // which is 48 high from 10.
    page.addText(HELP, {.size = 36, .width = PAGE_SIZE.width, .align = Align::Left})
        .anchored(TOP_LEFT)
        .at({0, 80});
}

}  // namespace brivo
