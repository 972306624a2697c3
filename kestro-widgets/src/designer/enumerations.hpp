// The enumerations of the choice properties. Each is numbered from 0.
#pragma once

#include <span>
#include <string_view>

namespace kestro::designer {

// Ties the label, symbol and number of a choice together by position alone: entry i of each list
// belongs to number i. Reordering or inserting entries therefore changes the numbers of those that
// follow, and both lists must be changed alike. The spans own nothing and point at the arrays
// defined next to each enumeration.
struct Enumeration {
    std::string_view name;
    std::span<const std::string_view> labels;  ///< as a designer shows them
    // The length of this list, not that of the labels, decides how many numbers there are.
    std::span<const std::string_view> symbols;

    // Takes as many numbers as there are symbols, so the three of kReliefSymbols give 0, 1 and 2.
    // There must be no more symbols than entries in kNumbers.
    constexpr std::span<const int> values() const { return std::span(kNumbers).first(symbols.size()); }

    // One static array serves all enumerations, so the spans from values() stay valid after the
    // Enumeration they came from is gone. An enumeration with an eleventh symbol needs a longer
    // array first.
    static constexpr int kNumbers[]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

constexpr std::string_view kReliefLabels[]{"Normal", "Half", "None"};
constexpr std::string_view kReliefSymbols[]{"NORMAL", "HALF", "NONE"};
// The first field repeats the variable's own name as text, here and in the enumerations below, so
// a renamed variable needs its string changed too.
constexpr Enumeration kReliefValues{"kReliefValues", kReliefLabels, kReliefSymbols};

constexpr std::string_view kShadowLabels[]{"None", "In", "Out", "Etched in", "Etched out"};
// Symbols have underscores where the labels have spaces: "Etched in" is ETCHED_IN, number 3.
constexpr std::string_view kShadowSymbols[]{"NONE", "IN", "OUT", "ETCHED_IN", "ETCHED_OUT"};
constexpr Enumeration kShadowValues{"kShadowValues", kShadowLabels, kShadowSymbols};

constexpr std::string_view kSelModeLabels[]{"None", "Single", "Browse", "Multiple"};
constexpr std::string_view kSelModeSymbols[]{"NONE", "SINGLE", "BROWSE", "MULTIPLE"};
constexpr Enumeration kSelModeValues{"kSelModeValues", kSelModeLabels, kSelModeSymbols};

constexpr std::string_view kArrowLabels[]{"Up", "Down", "Left", "Right", "None"};
// NONE comes last here and has number 4, while in the shadow, selection and wrap lists it is 0.
// Zero therefore means Up and cannot be taken as "no arrow".
constexpr std::string_view kArrowSymbols[]{"UP", "DOWN", "LEFT", "RIGHT", "NONE"};
constexpr Enumeration kArrowValues{"kArrowValues", kArrowLabels, kArrowSymbols};

constexpr std::string_view kWrapLabels[]{"None", "Char", "Word", "Word-char"};
constexpr std::string_view kWrapSymbols[]{"NONE", "CHAR", "WORD", "WORD_CHAR"};
constexpr Enumeration kWrapValues{"kWrapValues", kWrapLabels, kWrapSymbols};

constexpr std::string_view kScaleModeLabels[]{"Price", "Percent"};
constexpr std::string_view kScaleModeSymbols[]{"PRICE", "PERCENT"};
constexpr Enumeration kScaleModeValues{"kScaleModeValues", kScaleModeLabels, kScaleModeSymbols};

constexpr std::string_view kOrientationLabels[]{"Horizontal", "Vertical"};
constexpr std::string_view kOrientationSymbols[]{"HORIZONTAL", "VERTICAL"};
constexpr Enumeration kOrientationValues{"kOrientationValues", kOrientationLabels, kOrientationSymbols};

constexpr std::string_view kToolbarStyleLabels[]{"Icons", "Text", "Both", "Both horizontal"};
// The last symbol is shortened against its label, "Both horizontal". Symbols cannot be worked out
// from labels by changing case and spaces, so both lists are written out.
constexpr std::string_view kToolbarStyleSymbols[]{"ICONS", "TEXT", "BOTH", "BOTH_HORIZ"};
constexpr Enumeration kToolbarStyleValues{"kToolbarStyleValues", kToolbarStyleLabels, kToolbarStyleSymbols};

// Ten entries, from Rectangle as 0 to Hexagon as 9, which uses up kNumbers. Another shape needs
// that array extended.
constexpr std::string_view kShapeLabels[]{"Rectangle", "Square",   "RoundRect", "RoundSquare", "Ellipse",
                                          "Circle",    "Triangle", "Diamond",   "Pentagon",    "Hexagon"};
constexpr std::string_view kShapeSymbols[]{"TShapeType: RECTANGLE",
                                           "SQUARE",
                                           "ROUNDRECT",
                                           "ROUNDSQUARE",
                                           "ELLIPSE",
                                           "CIRCLE",
                                           "TRIANGLE",
                                           "DIAMOND",
                                           "PENTAGON",
                                           "HEXAGON"};
constexpr Enumeration kShapeValues{"kShapeValues", kShapeLabels, kShapeSymbols};

constexpr std::string_view kViewStyleLabels[]{"Report", "Icon", "SmallIcon", "List"};
// "SmallIcon" is one word as a label but SMALL_ICON as a symbol.
constexpr std::string_view kViewStyleSymbols[]{"REPORT", "ICON", "SMALL_ICON", "LIST"};
constexpr Enumeration kViewStyleValues{"kViewStyleValues", kViewStyleLabels, kViewStyleSymbols};

constexpr std::string_view kSortTypeLabels[]{"None", "Ascending", "Descending"};
constexpr std::string_view kSortTypeSymbols[]{"NONE", "ASCENDING", "DESCENDING"};
constexpr Enumeration kSortTypeValues{"kSortTypeValues", kSortTypeLabels, kSortTypeSymbols};

constexpr std::string_view kTabPositionLabels[]{"Top", "Bottom", "Left", "Right"};
// The sides are numbered Top 0, Bottom 1, Left 2, Right 3. The button layouts below start with
// Left and the alignments with None, so a side's number from one list means another side in the
// next.
constexpr std::string_view kTabPositionSymbols[]{"TOP", "BOTTOM", "LEFT", "RIGHT"};
constexpr Enumeration kTabPositionValues{"kTabPositionValues", kTabPositionLabels, kTabPositionSymbols};

constexpr std::string_view kBorderStyleLabels[]{"Default", "None", "Single", "Dialog"};
// DEFAULT is 0 and NONE is 1, so a zero here asks for the default border and not for none.
constexpr std::string_view kBorderStyleSymbols[]{"DEFAULT", "NONE", "SINGLE", "DIALOG"};
constexpr Enumeration kBorderStyleValues{"kBorderStyleValues", kBorderStyleLabels, kBorderStyleSymbols};

constexpr std::string_view kWindowPositionLabels[]{"Default", "Center", "ScreenCenter", "MainFormCenter", "Designed"};
// DEFAULT comes first and DESIGNED last, as number 4. They are separate choices.
constexpr std::string_view kWindowPositionSymbols[]{"DEFAULT", "CENTER", "SCREEN_CENTER", "MAIN_FORM_CENTER",
                                                    "DESIGNED"};
constexpr Enumeration kWindowPositionValues{"kWindowPositionValues", kWindowPositionLabels, kWindowPositionSymbols};

constexpr std::string_view kWindowStateLabels[]{"Normal", "Minimized", "Maximized", "Fullscreen"};
constexpr std::string_view kWindowStateSymbols[]{"NORMAL", "MINIMIZED", "MAXIMIZED", "FULLSCREEN"};
constexpr Enumeration kWindowStateValues{"kWindowStateValues", kWindowStateLabels, kWindowStateSymbols};

constexpr std::string_view kColorStyleLabels[]{"Standard", "Extended", "System", "Custom"};
constexpr std::string_view kColorStyleSymbols[]{"STANDARD", "EXTENDED", "SYSTEM", "CUSTOM"};
constexpr Enumeration kColorStyleValues{"kColorStyleValues", kColorStyleLabels, kColorStyleSymbols};

constexpr std::string_view kResizeStyleLabels[]{"Update", "Line"};
constexpr std::string_view kResizeStyleSymbols[]{"UPDATE", "LINE"};
constexpr Enumeration kResizeStyleValues{"kResizeStyleValues", kResizeStyleLabels, kResizeStyleSymbols};

constexpr std::string_view kAlignSymbols[]{"NONE", "TOP", "BOTTOM", "LEFT", "RIGHT", "CLIENT"};
// The labels are left empty, so code that lists choices by label finds none here and has to use
// the symbols. values() still gives 0 to 5, because it counts symbols.
constexpr Enumeration kAlignValues{"kAlignValues", {}, kAlignSymbols};

// The second list with ten entries, None as 0 to Abort as 9, and so also at the limit of kNumbers.
constexpr std::string_view kButtonKindLabels[]{"None",  "OK",   "Cancel", "Yes",    "No",
                                               "Close", "Help", "Retry",  "Ignore", "Abort"};
constexpr std::string_view kButtonKindSymbols[]{"NONE",  "OK",   "CANCEL", "YES",    "NO",
                                                "CLOSE", "HELP", "RETRY",  "IGNORE", "ABORT"};
constexpr Enumeration kButtonKindValues{"kButtonKindValues", kButtonKindLabels, kButtonKindSymbols};

constexpr std::string_view kButtonLayoutLabels[]{"Left", "Right", "Top", "Bottom"};
// Left and Right come before Top and Bottom, the reverse of the tab positions: LEFT is 0 here and
// 2 there.
constexpr std::string_view kButtonLayoutSymbols[]{"LEFT", "RIGHT", "TOP", "BOTTOM"};
constexpr Enumeration kButtonLayoutValues{"kButtonLayoutValues", kButtonLayoutLabels, kButtonLayoutSymbols};

constexpr std::string_view kTextAlignLabels[]{"Left", "Center", "Right"};
constexpr std::string_view kTextAlignSymbols[]{"LEFT", "CENTER", "RIGHT"};
constexpr Enumeration kTextAlignValues{"kTextAlignValues", kTextAlignLabels, kTextAlignSymbols};

constexpr std::string_view kCharCaseLabels[]{"Normal", "Upper", "Lower"};
constexpr std::string_view kCharCaseSymbols[]{"NORMAL", "UPPER", "LOWER"};
constexpr Enumeration kCharCaseValues{"kCharCaseValues", kCharCaseLabels, kCharCaseSymbols};

constexpr std::string_view kComboStyleLabels[]{"DropDown", "Simple", "DropDownList"};
// These symbols run their words together, DROPDOWNLIST and not DROP_DOWN_LIST, unlike SMALL_ICON
// or SCREEN_CENTER. The tick mark symbols below do the same.
constexpr std::string_view kComboStyleSymbols[]{"DROPDOWN", "SIMPLE", "DROPDOWNLIST"};
constexpr Enumeration kComboStyleValues{"kComboStyleValues", kComboStyleLabels, kComboStyleSymbols};

constexpr std::string_view kTickMarksLabels[]{"None", "TopLeft", "BottomRight", "Both"};
constexpr std::string_view kTickMarksSymbols[]{"NONE", "TOPLEFT", "BOTTOMRIGHT", "BOTH"};
constexpr Enumeration kTickMarksValues{"kTickMarksValues", kTickMarksLabels, kTickMarksSymbols};

constexpr std::string_view kScrollBarsLabels[]{"None", "Horizontal", "Vertical", "Both"};
// HORIZONTAL is 1 and VERTICAL 2, since NONE takes 0. In the orientation list they are 0 and 1, so
// the numbers cannot be passed from one to the other.
constexpr std::string_view kScrollBarsSymbols[]{"NONE", "HORIZONTAL", "VERTICAL", "BOTH"};
constexpr Enumeration kScrollBarsValues{"kScrollBarsValues", kScrollBarsLabels, kScrollBarsSymbols};

// Holds every enumeration above, in the order they are defined, and a new one must be added by
// hand to be found through it. These constants have internal linkage, so each source file that
// includes the header gets its own copies at its own addresses. Compare entries by name and not by
// pointer across source files.
constexpr const Enumeration* kEnumerations[]{
    &kReliefValues,     &kShadowValues,      &kSelModeValues,      &kArrowValues,          &kWrapValues,
    &kScaleModeValues,  &kOrientationValues, &kToolbarStyleValues, &kShapeValues,          &kViewStyleValues,
    &kSortTypeValues,   &kTabPositionValues, &kBorderStyleValues,  &kWindowPositionValues, &kWindowStateValues,
    &kColorStyleValues, &kResizeStyleValues, &kAlignValues,        &kButtonKindValues,     &kButtonLayoutValues,
    &kTextAlignValues,  &kCharCaseValues,    &kComboStyleValues,   &kTickMarksValues,      &kScrollBarsValues,
};

}  // namespace kestro::designer
