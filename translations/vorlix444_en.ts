<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>VORLIX444</name>
    <message>
        <source>ﾌｧｲﾙ</source>
        <translation>File</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>回転式履歴</source>
        <translation>Turn history</translation>
    </message>
    <message>
        <source>回転動作表示</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Vorlixについて</source>
        <translation>Help on Vorlix</translation>
    </message>
    <message>
        <source>自動解法</source>
        <translation>Auto solve</translation>
    </message>
    <message>
        <source>停止/再開</source>
        <translation>Pause/Run</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>初期状態</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>崩す</source>
        <translation>Scramble</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>１手戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>手動モード</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>タイマー</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>手数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>  面の持ち変え </source>
        <translation>  Whole-cube turns </translation>
    </message>
    <message>
        <source>左へ</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右へ</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>右下へ</source>
        <translation>↘ Down</translation>
    </message>
    <message>
        <source>左上へ</source>
        <translation>↖ Up</translation>
    </message>
    <message>
        <source>右上へ</source>
        <translation>↗ Up</translation>
    </message>
    <message>
        <source>左下へ</source>
        <translation>↙ Down</translation>
    </message>
    <message>
        <source>上面</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>左面</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>前面</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>後面</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>右面</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>下面</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>右次面</source>
        <translation>2nd R</translation>
    </message>
    <message>
        <source>右中面</source>
        <translation>Mid R</translation>
    </message>
    <message>
        <source>前中面</source>
        <translation>Mid F</translation>
    </message>
    <message>
        <source>前次面</source>
        <translation>2nd F</translation>
    </message>
    <message>
        <source>後次面</source>
        <translation>2nd B</translation>
    </message>
    <message>
        <source>左次面</source>
        <translation>2nd L</translation>
    </message>
    <message>
        <source>下次面</source>
        <translation>2nd D</translation>
    </message>
    <message>
        <source>上次面</source>
        <translation>2nd U</translation>
    </message>
    <message>
        <source>上中面</source>
        <translation>Mid U</translation>
    </message>
    <message>
        <source>回転式履歴444</source>
        <translation>Turn history 444</translation>
    </message>
    <message>
        <source>式</source>
        <translation>fx</translation>
    </message>
    <message>
        <source>式入力</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>履歴クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>動作表示の設定</source>
        <translation>Animation settings</translation>
    </message>
    <message>
        <source>回転動作のスピード</source>
        <translation>Speed of the turns</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>遅い</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>動作表示なし</source>
        <translation>No animation</translation>
    </message>
    <message>
        <source>とても遅い</source>
        <translation>Very slow</translation>
    </message>
    <message>
        <source>とても速い</source>
        <translation>Very fast</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>VORLIX 4×4 </source>
        <translation>VORLIX 4×4 </translation>
    </message>
    <message>
        <source>VORLIX444 開発チーム  2026</source>
        <translation>The VORLIX444 team  2026</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>センターキューブを４枚ずつ揃えます。</source>
        <translation>Building the centres.</translation>
    </message>
    <message>
        <source>%1面完成しました。</source>
        <translation>%1 of 6 faces done.</translation>
    </message>
    <message>
        <source>センターキューブは６面完成しました。</source>
        <translation>All six centres are done.</translation>
    </message>
    <message>
        <source>エッジキューブのペアーをつくります。</source>
        <translation>Pairing the edges.</translation>
    </message>
    <message>
        <source>%1ペアーできました。</source>
        <translation>%1 of 12 pairs done.</translation>
    </message>
    <message>
        <source>エッジキューブのペアーは完成しました。</source>
        <translation>All edges are paired.</translation>
    </message>
    <message>
        <source>白の面を揃えます。</source>
        <translation>Solving the white face.</translation>
    </message>
    <message>
        <source>エッジキューブを配置します。</source>
        <translation>Placing the edges.</translation>
    </message>
    <message>
        <source>コーナーキューブを配置します。</source>
        <translation>Placing the corners.</translation>
    </message>
    <message>
        <source>白の完全一面ができました。</source>
        <translation>The white layer is complete.</translation>
    </message>
    <message>
        <source>逆さまにして、中段のエッジキューブを揃えます。</source>
        <translation>Upside down: the middle edges next.</translation>
    </message>
    <message>
        <source>中段がすべて揃いました。</source>
        <translation>The middle layer is done.</translation>
    </message>
    <message>
        <source>次に上段を揃えます。</source>
        <translation>Now the top layer.</translation>
    </message>
    <message>
        <source>上段のコーナーキューブ移動中</source>
        <translation>Moving the top corners</translation>
    </message>
    <message>
        <source>上段のエッジキューブ移動中</source>
        <translation>Moving the top edges</translation>
    </message>
    <message>
        <source>上段のコーナーキューブの向きを変えています。</source>
        <translation>Twisting the top corners.</translation>
    </message>
    <message>
        <source>上段のエッジキューブの向きを変えています。</source>
        <translation>Flipping the top edges.</translation>
    </message>
    <message>
        <source>全面が完成しました。</source>
        <translation>All faces are solved.</translation>
    </message>
    <message>
        <source>六面が完成しました。</source>
        <translation>The cube is solved.</translation>
    </message>
    <message>
        <source>この配置は回して作れない配置なので、解くことができません。</source>
        <translation>No turns can make this position, so it cannot be solved.</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>現在の状態を保存します。</source>
        <translation>Save the current cube?</translation>
    </message>
    <message>
        <source>保存された状態を呼び出します。</source>
        <translation>Open the saved cube?</translation>
    </message>
    <message>
        <source>設定ファイル「RC%1.INI」を読み込めませんでした。</source>
        <translation>The settings file “RC%1.INI” could not be read.</translation>
    </message>
    <message>
        <source>既定の設定で起動します。</source>
        <translation>Starting with the default settings.</translation>
    </message>
    <message>
        <source>設定ファイル「RC%1.INI」を書き込めませんでした。</source>
        <translation>The settings file “RC%1.INI” could not be written.</translation>
    </message>
    <message>
        <source>設定は保存されていません。</source>
        <translation>The settings were not saved.</translation>
    </message>
    <message>
        <source>状態ファイル「C%1Jotai.tmp」に保存できませんでした。</source>
        <translation>The cube could not be saved to “C%1Jotai.tmp”.</translation>
    </message>
    <message>
        <source>保存された状態がありません。</source>
        <translation>There is no saved cube.</translation>
    </message>
    <message>
        <source>状態ファイル「C%1Jotai.tmp」が見つかりません。</source>
        <translation>The file “C%1Jotai.tmp” was not found.</translation>
    </message>
    <message>
        <source>状態ファイル「C%1Jotai.tmp」を読み込めませんでした。</source>
        <translation>The file “C%1Jotai.tmp” could not be read.</translation>
    </message>
    <message>
        <source>ヘルプファイル「VORLIX%1 help.txt」が見つかりません。</source>
        <translation>The help file “VORLIX%1 help.txt” was not found.</translation>
    </message>
    <message>
        <source>ヘルプファイル「VORLIX%1 help.txt」を読み込めません。</source>
        <translation>The help file “VORLIX%1 help.txt” cannot be read.</translation>
    </message>
    <message>
        <source>ヘルプファイル「VORLIX%1 help.txt」を開けませんでした。</source>
        <translation>The help file “VORLIX%1 help.txt” could not be opened.</translation>
    </message>
    <message>
        <source>テキストファイルを開くプログラムが見つかりません。</source>
        <translation>No program to open text files was found.</translation>
    </message>
</context>
</TS>
