/*
 * Maps each stage solver step and each short solver phase to a translated name and a one-sentence
 * explanation. The step texts sit in a table indexed by the step's enum value. They are marked
 * with QT_TRANSLATE_NOOP, so the translation tools collect them while the table keeps the source
 * strings; they are translated only when read, in the vx::StepTexts context. Phases are found by
 * the exact name string the short solver reports, and their names are translated as core texts
 * rather than through this table.
 */
#include "ui/step_texts.h"

#include <QCoreApplication>
#include <array>
#include <cstddef>

#include "ui/core_texts.h"

namespace vx {

namespace {

// Both fields hold untranslated source strings, translated only when read, so a language change
// needs no rebuild of the table.
struct StepText {
    const char* name;
    const char* explanation;
};

// In the order of enum class SolveStep.
constexpr std::array<StepText, kSolveStepCount> kStepTexts{{
    {QT_TRANSLATE_NOOP("vx::StepTexts", "白のセンター"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "白のセンター４枚を１つの面に集めます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "黄のセンター"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "白の反対の面に黄のセンター４枚を集めます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "赤のセンター"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "側面の１つに赤のセンター４枚を集めます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "青のセンター"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "赤の隣の面に青のセンター４枚を集めます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "橙と緑のセンター"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "橙のセンター４枚を集めると、残りの面に緑の４枚もそろい、６面のセンターが完成します。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "エッジのペア"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "同じ色の組のエッジを２枚ずつ並べて12組のペアにします。ここから先は3×3×3と同じように解けます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "クロス"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "白を上、赤を右に持ち、白の４つのエッジをそれぞれの位置と向きにそろえます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "１段目のコーナー"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "白の４つのコーナーを入れて、１段目を完成させます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "中段のエッジ"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "上下を返して中段の４つのエッジを入れ、下の２段を完成させます。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "最終段のコーナーの位置"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "黄を上にして、黄のコーナーをそれぞれの位置へ動かします。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "最終段のエッジの位置"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "黄のエッジをそれぞれの位置へ動かします。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "PLLパリティ"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "２つのエッジを入れ替えます。3×3×3では起こらない、4×4×4だけの場合です。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "最終段のコーナーの向き"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "黄が上を向くまで、黄のコーナーをその場でひねります。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "最終段のエッジの向き"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "黄が上を向くまで、黄のエッジをその場で裏返します。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "OLLパリティ"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "エッジ１つだけが裏返った形を直します。3×3×3にはない、4×4×4だけの場合です。")},
    {QT_TRANSLATE_NOOP("vx::StepTexts", "持ち替え"),
     QT_TRANSLATE_NOOP("vx::StepTexts", "そろった立方体を回して、初めの向きに戻します（回転だけで、手数には入りません）。")},
}};

struct PhaseText {
    const char* name;  // the name the short solver gives the phase (a core text)
    const char* explanation;
};

// Only the explanation is marked for translation here. The name stays the raw key that
// ShortPhaseExplanation compares with what the short solver passes in, so it must match that
// string exactly.
constexpr std::array<PhaseText, 6> kPhaseTexts{{
    {"持ち替え", QT_TRANSLATE_NOOP("vx::StepTexts", "探索が始める向きに立方体を持ち替えます（回転だけです）。")},
    {"センター（一軸）", QT_TRANSLATE_NOOP("vx::StepTexts", "上と下の面に、その２色のセンターだけを集めます。")},
    {"センター（三軸）・エッジの組分け",
     QT_TRANSLATE_NOOP("vx::StepTexts", "残りのセンターをそれぞれの向かい合う面の組に分け、エッジを組ごとに分けます。")},
    {"センター完成・エッジのペア", QT_TRANSLATE_NOOP("vx::StepTexts", "センターを完成させ、エッジをすべてペアにします。")},
    {"3×3×3", QT_TRANSLATE_NOOP("vx::StepTexts", "ペアになったエッジとコーナーを、3×3×3として解きます。")},
    {"段階解法", QT_TRANSLATE_NOOP("vx::StepTexts", "探索が解を見つけられなかったので、自動解法の手順で解きます。")},
}};

// Uses the same context as the QT_TRANSLATE_NOOP marks above; a different context would find no
// translation and return the source text.
QString Translated(const char* text) { return QCoreApplication::translate("vx::StepTexts", text); }

}  // namespace

// The enum value indexes the table directly, so each new step needs its entry at the same position
// in kStepTexts.
QString StepName(SolveStep step) { return Translated(kStepTexts[static_cast<std::size_t>(step)].name); }

QString StepExplanation(SolveStep step) {
    return Translated(kStepTexts[static_cast<std::size_t>(step)].explanation);
}

QString ShortPhaseName(std::string_view name) { return CoreText(name); }

// A linear search over the six entries; a name matching none of them, even one that differs only
// in spacing, gives an empty string.
QString ShortPhaseExplanation(std::string_view name) {
    for (const PhaseText& p : kPhaseTexts)
        if (name == p.name) return Translated(p.explanation);
    return {};
}

}  // namespace vx
