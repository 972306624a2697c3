/*
 * Checks that a dock layout survives being written as JSON and read back, and that bad input is
 * refused with an exact message. Small helpers build JSON text by pasting fragments, so a test can
 * place a fault at a chosen spot. Ids get special attention: stored ones are kept where possible,
 * yet must not collide with those drawn later from a running number. The file tests add failed
 * saves, and a long random run that compares the layout with a simple model after each edit.
 */
#include "kestro/gui/docking/layout_json.hpp"

#include <random>
#include <set>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/docking/demo.hpp"
#include "kestro/testing/file_size_limit.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::docking {
namespace {

// The node is pasted in as raw text, so it may be malformed on purpose.
std::string with_root(const std::string& node) {
    return R"({"version": 1, "root": )" + node + "}";
}

std::string with_float(const std::string& members) {
    return R"({"version": 1, "floating": [{)" + members + "}]}";
}

// The id is not escaped, so a caller can close its string and add members of the panel: a",
// "min_height": nan, "badge": " yields three members, the last one closed by the quote appended
// here. The second argument adds members to the group instead, and must begin with a comma.
std::string tab(const std::string& panel_id, const std::string& members = "") {
    return R"({"type": "tab", "panels": [{"title": "", "id": ")" + panel_id + "\"}]" + members + "}";
}

std::string split(const std::string& members) {
    return R"({"type": "split", "orientation": "h", )" + members + "}";
}

// Collects only the ids of splits, parent before children; a tab group ends the recursion.
void collect_split_ids(const DockNode& node, std::vector<std::string>& ids) {
    if (const DockSplit* inner = node.as_split()) {
        ids.push_back(inner->id);
        collect_split_ids(inner->first, ids);
        collect_split_ids(inner->second, ids);
    }
}

// Splits, groups and floats go into one list, so an id shared between two kinds counts as a repeat
// as well. The layout may have no root.
bool ids_are_unique(const DockLayout& layout) {
    std::vector<std::string> ids;
    if (layout.root) {
        collect_split_ids(*layout.root, ids);
    }
    for (const TabGroup* group : layout.groups()) {
        ids.push_back(group->id);
    }
    for (const FloatingGroup& floating : layout.floating) {
        ids.push_back(floating.id);
    }
    return std::set(ids.begin(), ids.end()).size() == ids.size();
}

/// The number that the next new id will carry.
int next_id_number() {
    // Builds a throwaway group and reads the number after its one-letter prefix: "g41" gives 42.
    // The probe uses up a number itself, so each call moves the count on.
    return std::stoi(TabGroup({PanelSpec("probe", "")}).id.substr(1)) + 1;
}

TEST(DockJson, WritesOneLineInAFixedForm) {
    // Members are written in alphabetical order, and absent parts still appear.
    EXPECT_EQ(DockLayout().to_json(), R"({"floating": [], "root": null, "version": 1})");
    FloatingGroup floating(TabGroup({PanelSpec("e", "\t\"\\\n").with_body({"1", "2"})}), -3, kNaN, 1e15, 0.68);
    // Generated ids depend on what ran before, so fixed ones are set to make the text predictable.
    floating.id = "f2";
    floating.group.id = "g1";
    const std::string text = DockLayout(std::nullopt, {floating}).to_json();
    EXPECT_EQ(text,
              R"({"floating": [{"group": {"active": "e", "collapsed": false, "collapsed_axis": null, "id": "g1", )"
              R"("panels": [{"accent_role": "accent", "badge": "", "body": ["1", "2"], "closable": true, )"
              R"("collapsible": true, "id": "e", "min_height": 90.0, "min_width": 140.0, "title": "\u0009\"\\\n"}], )"
              R"("type": "tab"}, "height": 0.68, "id": "f2", "type": "float", "width": 1000000000000000, "x": -3.0, )"
              R"("y": NaN}], "root": null, "version": 1})");
    // Compares the text instead of the layouts, because y is NaN and NaN does not equal itself.
    EXPECT_EQ(DockLayout::from_json(text).value().to_json(), text);
}

TEST(DockJson, SurvivesBeingReadAndRewrittenByPython) {
    DockLayout layout = demo_dock_layout();
    // The title mixes non-ASCII letters, quotes, control characters and a slash, which Python may
    // write in a different but equivalent form.
    ASSERT_TRUE(layout.add_panel({"odd", "\u00e9\u4e2d \"q\"\t\r\x01/"}, "output", DockPlacement::Right, 0.3));
    ASSERT_TRUE(layout.set_collapsed("odd", true));
    // Python prints this x as 1e-07, so the reader must accept exponents and arrive at the same
    // double.
    ASSERT_TRUE(layout.float_panel("search", 1e-7, 2.5, 300, 200));
    const std::string rewritten =
        test::run_python("import json, sys; print(json.dumps(json.load(sys.stdin), indent=2))", layout.to_json());
    const DockLayout read = DockLayout::from_json(rewritten).value();
    EXPECT_EQ(read.to_json(), layout.to_json());
    EXPECT_EQ(*read.group_of("odd"), *layout.group_of("odd"));
}

TEST(DockJson, MembersThatAreMissingOrOfTheWrongKindTakeDefaults) {
    const std::string group = R"({"type": "tab", "active": 1, "collapsed_axis": "x",
        "panels": [{"id": "a", "title": "\q", "body": [1, "b"], "min_width": "9", "closable": 0}]})";
    DockLayout layout = DockLayout::from_json(with_float(R"("x": null, "group": )" + group)).value();
    // The unknown escape \q yields a plain q, and the body keeps only its strings. The minimum
    // width given as text and the closable given as a number take their defaults.
    EXPECT_EQ(*layout.panel("a"), PanelSpec("a", "q").with_body({"b"}));
    // The null x and the missing members give a float at 40, 40 with a size of 320 by 240.
    EXPECT_EQ(layout.layout(0, 0, 999, 999).panels.at("a"), (RectF{40, 40, 320, 240}));
}

TEST(DockJson, ReportsTheFirstFault) {
    const std::string pair = R"("first": )" + tab("a") + R"(, "second": )" + tab("a");
    // Several inputs hold more than one fault, which pins the order of the checks: version before
    // root, orientation before ratio, ratio before the children. The token nan is read as a number
    // and only refused by the size check. Long tokens and ids are quoted up to 64 bytes, followed
    // by their full length, so a message stays short even for five million bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"{} {}", "trailing characters in JSON"},
        {"[tru]", R"(bad JSON token "tru")"},
        {"[1,]", R"(bad JSON token "")"},
        {"[" + std::string(5'000'000, 'z'), R"(bad JSON token ")" + std::string(64, 'z') + R"("... (5000000 bytes))"},
        {"[1 2]", "expected ',' or ']' in JSON"},
        {"{1 :2}", "object key must be string"},
        {R"({"a")", "expected ':' in JSON object"},
        {R"({"a": 1)", "expected ',' or '}' in JSON"},
        {R"("a)", "unterminated JSON string"},
        {R"("\)", "bad escape"},
        {R"("\u1)", "bad \\u escape"},
        {std::string(100'000, '['), "JSON nesting too deep"},
        {"[]", "unsupported layout version None"},
        {R"({"version": 2, "root": 1})", "unsupported layout version Some(2.0)"},
        {with_root("1"), "unknown layout node type None"},
        {with_root(R"({"type": "grid"})"), R"(unknown layout node type Some("grid"))"},
        {with_root(R"({"type": "split", "ratio": 1})"), "unknown orientation None"},
        {with_root(split(R"("ratio": 1)")), "ratio must be in (0, 1), got 1"},
        {with_root(split(R"("second": 1)")), "split missing first"},
        {with_root(split(R"("first": )" + tab("a"))), "split missing second"},
        {with_root(R"({"type": "tab"})"), "a tab group needs >= 1 panel"},
        {with_root(R"({"type": "tab", "panels": [{"id": "a"}]})"), "bad panel entry"},
        {with_root(tab("")), "panel_id must be a non-empty str"},
        {with_root(tab(R"(a", "min_height": nan, "badge": ")")), "panel minimum sizes must be > 0"},
        {with_root(tab(R"(a"}, {"title": "", "id": "a)")), "duplicate panel id in group"},
        {with_root(tab("a", R"(, "active": "x")")), R"(active_id "x" not in group)"},
        {with_root(split(pair)), R"(duplicate panel ids ["a", "a"])"},
        {with_root(split(R"("first": )" + tab(std::string(200, 'p')) + R"(, "second": )" + tab(std::string(200, 'p')))),
         "duplicate panel ids [\"" + std::string(64, 'p') + "\"... (200 bytes), \"" + std::string(64, 'p') +
             "\"... (200 bytes)]"},
        {with_float(""), "float missing group"},
        {with_float(R"("group": )" + split(pair)), "float group must be a tab group"},
        {with_float(R"("width": 0, "group": )" + tab("a")), "float size must be > 0"},
    };
    for (const auto& [text, message] : cases) {
        const auto layout = DockLayout::from_json(text);
        // Input that is wrongly accepted shows up as "accepted" in the failed comparison.
        EXPECT_EQ(layout ? "accepted" : layout.error(), message);
    }
}

TEST(DockJson, StoredIdsNeverMeetNewOnes) {
    const auto read_pair = [](const std::string& first, const std::string& second) {
        return DockLayout::from_json(with_root(split(R"("first": )" + first + R"(, "second": )" + second))).value();
    };
    // Gives the extra member to pass to tab, with its leading comma.
    const auto named = [](const std::string& id) { return R"(, "id": ")" + id + '"'; };

    const DockLayout repeated = read_pair(tab("a", named("g")), tab("b", named("g")));
    // The first group to claim an id keeps it; the second gets another.
    EXPECT_EQ(repeated.group_of("a")->id, "g");
    EXPECT_TRUE(ids_are_unique(repeated));

    // Reading takes three numbers, so these ids are drawn while reading and by the two operations after it.
    for (int ahead = 0; ahead < 7; ++ahead) {
        for (const char prefix : {'g', 's', 'f'}) {
            // If the probe inside next_id_number got 40, then ahead = 2 stores number 42, which
            // would be drawn third from here. Each prefix is tried, so that groups, splits and
            // floats each get to meet a stored id.
            const std::string stored = prefix + std::to_string(next_id_number() + ahead);
            DockLayout layout = read_pair(tab("a"), tab("b", named(stored)));
            ASSERT_TRUE(layout.add_panel({"c", ""}, "a", DockPlacement::Left));
            EXPECT_TRUE(ids_are_unique(layout)) << ahead << prefix;
            ASSERT_TRUE(layout.float_panel("c", 0, 0, 9, 9));
            EXPECT_TRUE(ids_are_unique(layout)) << ahead << prefix;
            // On a clash the new id must give way, not the stored one.
            EXPECT_EQ(layout.group_of("b")->id, stored);
        }
    }
}

TEST(DockFile, AFailedSaveLeavesTheOldFile) {
    const test::TempDir folder;
    const std::string path = folder.write("dock.json", "old");
    EXPECT_FALSE(DockLayout().save(folder.path("missing/dock.json")));
    EXPECT_FALSE(DockLayout::load(folder.path("missing")));

    DockNode deep = TabGroup({PanelSpec("0", "")});
    // Wraps the tree 511 times, each round moving the old tree into the first half of a new split.
    // The panel ids differ, so depth is the only fault.
    for (int i = 1; i < 512; ++i) {
        deep = DockSplit(SplitOrientation::H, std::move(deep), TabGroup({PanelSpec(std::to_string(i), "")}), 0.5);
    }
    // Saving refuses a depth with the same message the reader gives, instead of writing a file
    // that could not be loaded again.
    EXPECT_EQ(DockLayout(std::move(deep)).save(path), failure("JSON nesting too deep"));
    // The limit lives only inside the lambda, so it has ended before the checks below run.
    const bool saved_to_full_disk = [&] {
        const test::FileSizeLimit limit(100);
        return demo_dock_layout().save(path).has_value();
    }();
    EXPECT_FALSE(saved_to_full_disk);
    EXPECT_EQ(folder.read("dock.json"), "old");
    // No partly written file may remain beside the old one.
    EXPECT_EQ(folder.list().size(), 1U);
}

TEST(DockFile, RandomEditsWithSavesAndLoadsLoseNoPanelAndRepeatNoId) {
    const test::TempDir folder;
    DockLayout layout = demo_dock_layout();
    const std::vector<std::string> names = layout.panel_ids();
    // A multiset, so that a panel present twice would differ from the model too.
    std::multiset<std::string> expected(names.begin(), names.end());
    // A ratio must lie strictly between 0 and 1, so 1.0 and NaN are invalid, while 1e-20 is valid
    // but extreme.
    const double ratios[] = {0.5, 0.3, 0.9, 1e-20, 1.0, kNaN};
    // The fixed seed repeats the same run, so a step number in a failure can be reproduced.
    std::mt19937 random(11);

    for (int step = 1; step <= 800; ++step) {
        // Drawn from the starting names, closed ones included, so edits also hit absent panels,
        // and the panel and its target may be the same.
        const std::string& id = names[random() % names.size()];
        const std::string& target = names[random() % names.size()];
        const auto placement = static_cast<DockPlacement>(random() % 5);
        const double ratio = ratios[random() % std::size(ratios)];
        const DockLayout before = layout;
        bool done = false;
        switch (random() % 6) {
            case 0: done = layout.move_panel(id, target, placement, ratio).has_value(); break;
            case 1: done = layout.float_panel(id, 5, 5, 200, 100).has_value(); break;
            case 2: done = layout.dock_back(id, target, placement, ratio).has_value(); break;
            case 3: done = layout.toggle_collapsed(id).has_value(); break;
            // The model is changed only if the panel was closed, and must have held it exactly
            // once.
            case 4: done = layout.close_panel(id) && expected.erase(id) == 1; break;
            default:
                done = layout.add_panel({id, id}, target, placement, ratio).has_value();
                if (done) {
                    expected.insert(id);
                }
        }
        if (!done) {
            // A refused edit must change nothing, not even an id or a ratio.
            ASSERT_EQ(layout.to_json(), before.to_json()) << step;
        }
        if (step % 50 == 0) {
            ASSERT_TRUE(layout.save(folder.path("dock.json")));
            // The run continues with the loaded layout, so later edits draw new ids beside stored
            // ones. This happens 16 times in 800 steps.
            layout = DockLayout::load(folder.path("dock.json")).value();
        }
        const std::vector<std::string> present = layout.panel_ids();
        ASSERT_EQ(std::multiset(present.begin(), present.end()), expected) << step;
        ASSERT_TRUE(ids_are_unique(layout) && layout.validate()) << step;
    }
}

}  // namespace
}  // namespace kestro::docking
