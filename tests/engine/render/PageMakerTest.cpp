#include <gmock/gmock.h>

#include <thread>

#include "engine/render/gl/PageMaker.h"

namespace {

// Without a context to share, or with one that will not be entered, the caller makes each page when it takes it.
TEST(PageMaker, WithNoSideContextToEnterTheCallerMakesEachPage) {
    const Graphics::SideContext refusing{[] { return false; }, [] {}};
    for (const Graphics::SideContext& side : {Graphics::SideContext{}, refusing}) {
        std::vector<std::thread::id> makers;
        PageMaker maker(side, [&makers] {
            makers.push_back(std::this_thread::get_id());
            return static_cast<unsigned>(makers.size());
        });
        maker.MakeAhead();
        EXPECT_EQ(maker.Take(), 1u);
        maker.MakeAhead();
        maker.MakeAhead();
        EXPECT_EQ(maker.Take(), 2u);
        EXPECT_EQ(maker.Take(), 3u);
        EXPECT_THAT(makers, testing::Each(std::this_thread::get_id()));
    }
}

} // namespace
