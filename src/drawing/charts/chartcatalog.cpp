/*
 * Maps the chart window's category and variant buttons to the charts they open and the hints they
 * show, and gives the status-line text of each chart. A static table of categories by variants
 * holds, for each variant button, its untranslated hint, whether it is shown, and the chart it
 * opens, if any. entry converts the 1-based button numbers into table indices and rejects anything
 * out of range, so chartForVariant and variantButton share the same bounds check. Hints are marked
 * with QT_TRANSLATE_NOOP so they can be collected for translation, and are translated through
 * ChartText::tr each time they are read. categoryButtonHint counts its buttons from 0 instead.
 */
#include "drawing/charts/chartcatalog.h"

#include "drawing/charts/charttext.h"

#include <array>

namespace tork::charts {
namespace {

// An empty slot has an empty hint, is not visible and opens no chart. A hidden slot can still name
// a chart, as the time-cycle row does, so chartForVariant returns a chart there even though no
// button is shown.
struct VariantEntry {
    const char* hint;
    bool visible;
    std::optional<ChartChoice> chart;
};

using CategoryEntries = std::array<VariantEntry, kVariantCount>;

const std::array<CategoryEntries, kChartCategoryCount>& catalogue()
{
    // Built once on first use; the later calls return the same table.
    static const std::array<CategoryEntries, kChartCategoryCount> entries{{
        {{{QT_TRANSLATE_NOOP("tork::Charts", "Diagram of Body Energy Balance"), true, ChartChoice{ChartKind::BodyEnergy}},
          {QT_TRANSLATE_NOOP("tork::Charts", "E.C.I. Pie Diagram"), true, ChartChoice{ChartKind::EciPie}},
          {QT_TRANSLATE_NOOP("tork::Charts", "ANS Analysis"), true, ChartChoice{ChartKind::Autonomic}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Measurement Quality Diagram"), false, std::nullopt}}},
        {{{QT_TRANSLATE_NOOP("tork::Charts", "Meridian Excess-Deficiency Analysis \u2013 Bar Diagram"), true, ChartChoice{ChartKind::Bar}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Meridian Excess-Deficiency Analysis \u2013 Slope Diagram"), true, ChartChoice{ChartKind::Slope}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Ryodoraku Analysis Diagram"), true, ChartChoice{ChartKind::Ryodoraku}},
          {"", false, std::nullopt}}},
        {{{QT_TRANSLATE_NOOP("tork::Charts", "Yin-Yang Balance A"), true, ChartChoice{ChartKind::BalanceYinYang}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Yin-Yang Balance B"), false, std::nullopt},
          {QT_TRANSLATE_NOOP("tork::Charts", "Yin-Yang Exc/Def A"), true, ChartChoice{ChartKind::ExcDefYinYang}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Yin-Yang Exc/Def B"), false, std::nullopt}}},
        {{{QT_TRANSLATE_NOOP("tork::Charts", "Qi-Blood Balance A"), true, ChartChoice{ChartKind::BalanceQiBlood}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Qi-Blood Balance B"), false, std::nullopt},
          {QT_TRANSLATE_NOOP("tork::Charts", "Qi-Blood Exc/Def A"), true, ChartChoice{ChartKind::ExcDefQiBlood}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Qi-Blood Exc/Def B"), false, std::nullopt}}},
        {{{QT_TRANSLATE_NOOP("tork::Charts", "Five Elements \u2013 Yin-Zang + Yang-Fu"), true, ChartChoice{ChartKind::FiveElements, 1}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Five Elements \u2013 Yin-Zang"), true, ChartChoice{ChartKind::FiveElements, 2}},
          {QT_TRANSLATE_NOOP("tork::Charts", "Five Elements \u2013 Yang-Fu"), true, ChartChoice{ChartKind::FiveElements, 3}},
          {"", false, std::nullopt}}},
        {{{"", false, ChartChoice{ChartKind::TimeCycle}},
          {"", false, std::nullopt},
          {"", false, std::nullopt},
          {"", false, std::nullopt}}},
    }};
    return entries;
}

const VariantEntry* entry(int category, int variant)
{
    // Both numbers start at 1. Example: (0, 1) gives nullptr, and (2, 3) reads row 1, column 2,
    // the Ryodoraku diagram.
    if (category < 1 || category > kChartCategoryCount || variant < 1 || variant > kVariantCount) return nullptr;
    return &catalogue()[category - 1][variant - 1];
}

}  // namespace

std::optional<ChartChoice> chartForVariant(int category, int variant)
{
    const VariantEntry* e = entry(category, variant);
    // Out-of-range numbers and slots without a chart both give nullopt.
    return e ? e->chart : std::nullopt;
}

VariantButton variantButton(int category, int variant)
{
    const VariantEntry* e = entry(category, variant);
    // Out-of-range numbers give a default-constructed button.
    if (!e) return {};
    // Translating at call time means a change of language applies from the next call on.
    return {ChartText::tr(e->hint), e->visible};
}

QString chartStatusText(const ChartChoice& choice)
{
    // `form` matters only for the five elements. Any form other than 2 or 3, including 1, gets the
    // text for Yin-Zang and Yang-Fu together.
    switch (choice.kind) {
    case ChartKind::BodyEnergy: return ChartText::tr("Diagram of Body Energy Balance");
    case ChartKind::EciPie: return ChartText::tr("E.C.I. Pie Diagram");
    case ChartKind::Autonomic: return ChartText::tr("Autonomic Nervous System Analysis");
    case ChartKind::Bar:
    case ChartKind::Slope:
    case ChartKind::Ryodoraku: return ChartText::tr("Average body energy data varies with each individual patient.");
    case ChartKind::BalanceYinYang:
        return ChartText::tr("This graph compares the Qi-Blood balance between Yin-Zang and Yang-Fu. The smaller the gap, the better.");
    case ChartKind::ExcDefYinYang: return ChartText::tr("This graph compares the Qi-Blood balance between Yin-Zang and Yang-Fu.");
    case ChartKind::BalanceQiBlood:
        return ChartText::tr("This graph compares the Qi-Blood balance of the meridian energy between the right side and left "
                              "side of the body. The smaller the gap, the better");
    case ChartKind::ExcDefQiBlood:
        return ChartText::tr("This graph compares the Qi-Blood balance of the meridian energy between the right side and left "
                              "side of the body.");
    case ChartKind::FiveElements:
        if (choice.form == 2) return ChartText::tr("This graph compares the meridian energy of the Five Elements by Yin-Zang");
        if (choice.form == 3) return ChartText::tr("This graph compares the meridian energy of the Five Elements by Yang-Fu");
        return ChartText::tr("This graph compares the meridian energy of the Five Elements by Yin-Zang and Yang-Fu");
    case ChartKind::TimeCycle: return ChartText::tr("Analysis Chart of Meridian Time Cycle A");
    }
    // Reached only for a kind outside the enum.
    return {};
}

QString categoryButtonHint(int button)
{
    static const std::array<const char*, 7> hints{QT_TRANSLATE_NOOP("tork::Charts", "Recall Analysis Data"), QT_TRANSLATE_NOOP("tork::Charts", "Composite Analysis"), QT_TRANSLATE_NOOP("tork::Charts", "Meridian Analysis"),
                                                  QT_TRANSLATE_NOOP("tork::Charts", "Yin Yang Analysis"),    QT_TRANSLATE_NOOP("tork::Charts", "Qi-Blood Analysis"),  QT_TRANSLATE_NOOP("tork::Charts", "Five Elements Analysis"),
                                                  QT_TRANSLATE_NOOP("tork::Charts", "Meridian Time Cycle")};
    // Buttons count from 0 to 6; any other index gives an empty hint.
    return button >= 0 && button < 7 ? ChartText::tr(hints[button]) : QString();
}

}  // namespace tork::charts
