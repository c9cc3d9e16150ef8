/*
 * Turns the core's fixed Japanese texts into the chosen language through Qt's translator, and
 * words the messages the core builds from codes and values. The kCoreTexts table is never read at
 * run time: it is there for lupdate. Every lookup goes through QCoreApplication::translate under
 * one context, so a core text is translated only when it matches its entry exactly. StageCaption
 * splits a combined caption at the ideographic full stop and translates the stage and step parts
 * separately, rewording counted steps through a %1 pattern. The fault and file messages use the
 * core's English wording when English is chosen and that wording is not empty.
 */
#include "ui/core_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtGlobal>
#include <string>

#include "ui/qt_text.h"
#include "ui/translation.h"

namespace vx {

namespace {

// This must equal the context string in every QT_TRANSLATE_NOOP below; translate returns the
// source text unchanged when no entry matches, so a mismatch leaves the text in Japanese.
constexpr char kContext[] = "vx::CoreTexts";

// Every fixed text the core hands to the window, for lupdate (the core itself stays free of Qt).
[[maybe_unused]] constexpr const char* kCoreTexts[] = {
    // The captions of the click targets (src/view/click_targets.cpp).
    QT_TRANSLATE_NOOP("vx::CoreTexts", "左へ"), QT_TRANSLATE_NOOP("vx::CoreTexts", "右へ"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "右下へ"), QT_TRANSLATE_NOOP("vx::CoreTexts", "左上へ"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "右上へ"), QT_TRANSLATE_NOOP("vx::CoreTexts", "左下へ"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "180°"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "上面"), QT_TRANSLATE_NOOP("vx::CoreTexts", "左面"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "前面"), QT_TRANSLATE_NOOP("vx::CoreTexts", "後面"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "右面"), QT_TRANSLATE_NOOP("vx::CoreTexts", "下面"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "右次面"), QT_TRANSLATE_NOOP("vx::CoreTexts", "右中面"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "前中面"), QT_TRANSLATE_NOOP("vx::CoreTexts", "前次面"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "後次面"), QT_TRANSLATE_NOOP("vx::CoreTexts", "左次面"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "下次面"), QT_TRANSLATE_NOOP("vx::CoreTexts", "上次面"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "上中面"),
    // The stage solver's stage and step texts and its message (src/solver/*_stage.cpp).
    QT_TRANSLATE_NOOP("vx::CoreTexts", "手動モード"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "センターキューブを４枚ずつ揃えます。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "センターキューブは６面完成しました。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "エッジキューブのペアーをつくります。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "エッジキューブのペアーは完成しました。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "白の面を揃えます。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "エッジキューブを配置します。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "コーナーキューブを配置します。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "白の完全一面ができました。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "逆さまにして、中段のエッジキューブを揃えます。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "中段がすべて揃いました。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "次に上段を揃えます。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "上段のコーナーキューブ移動中"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "上段のエッジキューブ移動中"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "上段のコーナーキューブの向きを変えています。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "上段のエッジキューブの向きを変えています。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "全面が完成しました。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "六面が完成しました。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "確認"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "この配置は回して作れない配置なので、解くことができません。"),
    // The animation dialog (src/files/animation_options.h).
    QT_TRANSLATE_NOOP("vx::CoreTexts", "標準"), QT_TRANSLATE_NOOP("vx::CoreTexts", "遅い"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "速い"), QT_TRANSLATE_NOOP("vx::CoreTexts", "動作表示なし"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "とても遅い"), QT_TRANSLATE_NOOP("vx::CoreTexts", "とても速い"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "動作表示の設定"), QT_TRANSLATE_NOOP("vx::CoreTexts", "回転動作のスピード"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "決定"), QT_TRANSLATE_NOOP("vx::CoreTexts", "キャンセル"),
    // The short solver's phases (src/search/short_solver.cpp).
    QT_TRANSLATE_NOOP("vx::CoreTexts", "センター（一軸）"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "センター（三軸）・エッジの組分け"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "センター完成・エッジのペア"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "持ち替え"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "3×3×3"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "段階解法"),
    // Why a formula cannot be read (src/notation/notation.cpp).
    QT_TRANSLATE_NOOP("vx::CoreTexts", "VORLIX 記法の手は、層の名前（U D F B R L、u d f b r l、Uw Dw Fw Bw Rw Lw、uw rw fw、X Y Z）に向き（+ - 2）を付けたものです。標準記法の式なら、記法を「標準 (WCA)」にしてください。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "標準記法の手ではありません。面 U D F B R L、2 層 Uw（u）、層の番号 2R 3Rw 2-3Rw、持ち替え x y z、向きは ' と 2 です。VORLIX 記法の式なら、記法を「VORLIX」にしてください。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "4×4×4 には真ん中の 1 層がありません（M E S は奇数の立方体の手です）。中の 2 層は 2-3Lw（m）、2-3Dw（e）、2-3Fw（s）と書きます。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "4×4×4 の層は、面から数えて 1 から 4 までです。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "4 層すべてを回すのは持ち替えです。x y z と書きます。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "層の範囲は外側の層から内側の層へ、w を付けて書きます（2-3Rw）。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "x y z と m e s には層の番号を付けません。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "手の回数は 1 回（R）、逆回り（R'）、2 回（R2、R2'）だけです。繰り返し (…)n の n は 1 以上です。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "手と手の間には空白が要ります（R U）。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "この括弧を閉じる括弧がありません。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "ここに来るはずのない記号です。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "[A, B]（交換子）か [A: B]（共役）と書きます。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "式が長すぎます（100000 手まで）。"),
    QT_TRANSLATE_NOOP("vx::CoreTexts", "括弧が深すぎます（64 段まで）。"),
};

// The stage solver's step texts that carry a count (" 3面完成しました。", " 5ペアーできました。").
struct CountedStep {
    // Anchored at both ends, with optional leading blanks allowed; capture group 1 is the count,
    // which may be negative.
    const char* pattern;  // the core's text with the count as (-?\d+)
    const char* source;   // the text to translate, with %1 for the count
};
// The two patterns end in different words, so a step matches at most one of them.
constexpr CountedStep kCountedSteps[] = {
    {"^\\s*(-?\\d+)面完成しました。$", QT_TRANSLATE_NOOP("vx::CoreTexts", "%1面完成しました。")},
    {"^\\s*(-?\\d+)ペアーできました。$", QT_TRANSLATE_NOOP("vx::CoreTexts", "%1ペアーできました。")},
};

// The lookup is by the source text's UTF-8 bytes; with no entry the Japanese text itself comes
// back.
QString Translated(const QString& japanese) {
    return QCoreApplication::translate(kContext, japanese.toUtf8().constData());
}

}  // namespace

// The core's UTF-8 view becomes a QString first, then is looked up as a fixed text.
QString CoreText(std::string_view japanese) { return Translated(Utf8(japanese)); }

QString StageCaption(std::string_view caption) {
    const QString text = Utf8(caption);
    // In Japanese the core's text already is the caption, so no lookup is made.
    if (CurrentLanguage() == Language::Japanese) return text;
    // A stage text alone, or a stage text (ending in 。) followed by its step text.
    const QString whole = Translated(text);
    if (whole != text) return whole;
    // The first 。 ends the stage text; with none, or with it as the last character, the caption is
    // one sentence without an entry and is returned untranslated.
    const qsizetype stop = text.indexOf(QChar(0x3002));
    if (stop < 0 || stop == text.size() - 1) return whole;
    // Example: "白の面を揃えます。 3面完成しました。" gives stage "白の面を揃えます。" and step " 3面完成しました。", which keeps
    // its leading blank.
    const QString stage = text.left(stop + 1), step = text.mid(stop + 1);
    // A fixed step text is found here; a counted one has no entry of its own and is replaced in
    // the loop.
    QString stepText = Translated(step.trimmed());
    for (const CountedStep& c : kCountedSteps) {
        // The untrimmed step is matched, which the leading \s* allows; each pattern is compiled
        // anew on every call.
        const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(c.pattern)).match(step);
        // For " 3面完成しました。", group 1 is "3", and the translated "%1面完成しました。" gets 3 in place of %1.
        if (m.hasMatch()) stepText = QCoreApplication::translate(kContext, c.source).arg(m.captured(1).toInt());
    }
    // The parts are joined by exactly one blank, whatever blanks the step had.
    return Translated(stage) + " " + stepText;
}

// The position is cast to qulonglong so arg takes the integer overload; the three args fill %1,
// %2, %3 in order. The reason comes from RefusalReasonJa and is itself looked up as a core text.
QString FormulaRefusalText(const Refusal& r) {
    return QCoreApplication::translate("vx::CoreTexts", "%1 文字目の「%2」は読めません。%3\n式は実行していません。")
        .arg(static_cast<qulonglong>(r.position))
        .arg(Utf8(ShownToken(r.token)))
        .arg(CoreText(RefusalReasonJa(r.kind)));
}

QString PositionFaultText(const PositionVerdict& verdict) {
    // The Japanese wording is used for every language except English, and for English when the
    // core gave no English wording.
    return Utf8(CurrentLanguage() == Language::English && !verdict.english.empty() ? verdict.english : verdict.japanese);
}

QString FileMessage(const FileResult& result) {
    // The same choice as for a position's fault, falling back to the core's Japanese message.
    return Utf8(CurrentLanguage() == Language::English && !result.english.empty() ? result.english : result.message);
}

}  // namespace vx
