#include <numeric>
#include <optional>

#include <gmock/gmock.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/gallery/pilot_widget.hpp"
#include "kestro/gallery/pilots.hpp"
#include "kestro/gallery/properties.hpp"
#include "kestro/style/style.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

TEST(Catalogue, NumbersEveryImprovementOnce) {
    std::vector<std::uint32_t> expected(27);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(improvement_numbers(), expected);
    for (std::size_t id = kWidgetKindCount; const std::string_view name : pilot_class_names()) {
        EXPECT_EQ(find_pilot_entry(name)->id, id++);
        EXPECT_FALSE(find_registry_entry(name));
    }
    EXPECT_EQ(host_capability_for(19)->key, "session");
    EXPECT_FALSE(host_capability_for(9) || find_pilot_kind("xtabbar") || pilot_summary("GtkButton", {}));
}

// The table is not read: "tab-count" is no flag, and an unset one still reads as true.
TEST(PilotProps, AFlagIsTrueUnlessAWordSaysSo) {
    const struct {
        std::optional<std::string> stored;
        bool flag;
    } cases[] = {
        {std::nullopt, true}, {"", true},       {"  ", false}, {"1", true},      {"on", true},
        {"YES", true},        {" true ", true}, {"0", false},  {"false", false}, {"2", false},
    };
    for (const auto& [stored, flag] : cases) {
        RawProps raw;
        if (stored) {
            raw.emplace("tab-count", *stored);
        }
        EXPECT_EQ(PilotProps(*find_pilot_kind("XTabBar"), raw).prop_bool("tab-count"), flag)
            << stored.value_or("(absent)");
    }
}

TEST(PilotProps, NormalisationGivesTheCanonicalTextOrWhatIsWrong) {
    const std::array<std::string_view, 4> cases[] = {
        {"XNone", "a", "", R"(unknown pilot kind "XNone")"},
        {"XTabBar", "title", "", R"(XTabBar has no prop "title")"},
        {"XTabBar", "demo-data", " OFF ", "false"},
        {"XTabBar", "demo-data", " 2", R"(demo-data must be true/false, got " 2")"},
        {"XTabBar", "tab-count", " 250 ", "200"},
        {"XTabBar", "tab-count", "1.0", R"(tab-count must be an integer, got "1.0")"},
        {"XTabBar", "items", " a ", " a "},
        {"XVideoPlayer", "volume", "0.50", "0.5"},
        {"XVideoPlayer", "volume", "-0", "0"},
        {"XVideoPlayer", "volume", "x", R"(volume must be a number, got "x")"},
        {"XVideoPlayer", "volume", "nan", "volume must be finite"},
        {"XPrintPreviewPanel", "page-size", "letter", "1"},
        {"XPrintPreviewPanel", "page-size", "2", "page-size must be one of: A4, Letter"},
    };
    for (const auto& [kind, name, value, expected] : cases) {
        const Result<std::string> result = normalize_pilot_prop(kind, name, value);
        EXPECT_EQ(result ? *result : result.error(), expected);
    }
}

TEST(Pilots, SummariesFollowTheProperties) {
    const std::tuple<std::string_view, RawProps, std::string_view> cases[] = {
        {"XSearchFilterList",
         {{"title", ""}, {"query", "gtkabout"}},
         R"*(title="" placeholder="Type to filter..." query="gtkabout" matches=1 total=563 first="GtkAboutDialog (Windows & Dialogs)")*"},
        {"XVirtualList",
         {{"row-count", "12abc"}, {"row-height-factor", "9"}, {"query", "999"}},
         R"(title="Virtual list" query="999" count=1 total=1000 row_h_px=78.0 first="Row 999")"},
        {"XCommandPalette",
         {{"items", "Cut| |Copy"}, {"query", "cop"}},
         R"(open=true query="cop" commands=2 results=1 first="Copy")"},
        {"XToastStack",
         {{"max-visible", "-5"}},
         R"(max_visible=1 default_timeout=Some(5.0) visible=["Saved project"] queued=1)"},
        {"XDockHost", {}, "layout=IDE panels=9 groups=4"},
        {"XTabBar", {{"items", "a||b|"}}, R"(tabs=2 titles=["a", "b"] active="tab-01" pinned=0 dirty=0)"},
        {"XTabBar", {{"items", "||"}}, R"(active="tab-03" pinned=2 dirty=3)"},
        {"XValidatedForm", {{"demo-data", "  "}}, R"(submit_label="Submit" fields=[] can_submit=true errors=0)"},
        {"XInteractiveChart", {{"points", "5000"}, {"demo-data", "no"}}, "points=120 series=["},
        {"XResponsivePanel", {{"scenario", "7"}}, "scenario=narrow "},
        {"XPrintPreviewPanel",
         {{"orientation", "LANDSCAPE"}, {"page", "9999"}, {"zoom", "inf"}},
         "setup=A4 landscape 842x595pt content 734x447pt @300dpi pages=4 page=3 zoom=1"},
        {"XTrayPanel",
         {{"scenario", "Coalesced"}},
         R"*(menu_open=false active_titles=["New message (5)", "Deploy done (2)"])*"},
        {"XAsyncTaskPanel", {{"demo-data", "0"}, {"max-workers", "8"}}, "demo-data=off max_workers=8 tasks=[]"},
        {"XTableEditPanel", {{"demo-data", ""}}, "scenario=default rows=12 selection=(1, 3) dirty=1 session=none"},
        {"XTableEditPanel",
         {{"scenario", "2"}},
         R"(session=active=true cell=(0,3) buffer="-5" error=Some("must be between 0 and 10000"))"},
        {"XThumbnailGrid", {{"thumb-size", "1"}}, "thumb=64 demo=true items=25"},
        {"XImagePreview", {{"zoom", "0.01"}}, "zoom=0.1 demo=true"},
        {"XVideoPlayer", {}, "volume=0.8 demo=true fallback=true"},
    };
    for (const auto& [kind, props, expected] : cases) {
        EXPECT_THAT(pilot_summary(kind, props).value(), testing::HasSubstr(expected));
    }
}

class EveryPilot : public testing::TestWithParam<std::string_view> {};

TEST_P(EveryPilot, DrawsAtAnySizeAndWithAnyProperty) {
    const PilotKind& kind = *find_pilot_kind(GetParam());
    for (const int side : {0, 20, 1'000'000}) {
        test::RecordingPainter painter;
        EXPECT_TRUE(draw_pilot(kind.class_name, {}, painter, {}, {0, 0, side, side}));
        EXPECT_TRUE(draw_pilot_default(kind.class_name, painter, {}, {0, 0, side, side}));
    }
    for (const PilotProp& prop : kind.props) {
        for (const std::string& value : std::vector<std::string>{format_shortest(prop.min), format_shortest(prop.max),
                                                                 "-1", "1", "2", "99999999999", "", "nan|\xFF| "}) {
            const RawProps props{{std::string(prop.name), value}};
            test::RecordingPainter painter;
            draw_pilot(kind.class_name, props, painter, {}, {0, 0, 640, 420});
            EXPECT_GE(painter.texts().size(), 2) << prop.name << '=' << value;
            EXPECT_THAT(pilot_summary(kind.class_name, props).value(), testing::HasSubstr("="));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, EveryPilot, testing::ValuesIn(pilot_class_names()),
                         [](const auto& each) { return std::string(each.param); });

TEST(PilotWidget, PaintsItsPropertiesInItsStyle) {
    EXPECT_FALSE(new_pilot_widget("GtkButton", {}));
    const auto widget = new_pilot_widget("XVirtualList", {10, 10, 400, 300});
    EXPECT_FALSE(widget->set_property("zoom", "2"));
    EXPECT_TRUE(widget->set_property("title", "Mine"));
    widget->set_style_name("dark");

    test::RecordingPainter painter;
    const StyleSet styles = test::loaded_styles();
    widget->paint(painter, styles);
    ASSERT_TRUE(painter.find_text("Mine"));
    EXPECT_EQ(painter.find_text("Mine")->color, styles.get("dark").text);

    EXPECT_TRUE(widget->mouse_move(20, 20));
    EXPECT_FALSE(widget->mouse_move(21, 20));
    EXPECT_TRUE(widget->mouse_press(20, 20, kLeftButton));
    EXPECT_FALSE(widget->mouse_release(20, 20, kRightButton));
    EXPECT_TRUE(widget->mouse_release(410, 310, kLeftButton));
    EXPECT_EQ(widget->load_csv("a,b\n1,2\n").error(),
              "XVirtualList; plots no data series, so CSV data cannot be loaded into it");
    EXPECT_THROW(widget->set_range(kNaN, 1), Misuse);
}

}  // namespace
}  // namespace kestro
