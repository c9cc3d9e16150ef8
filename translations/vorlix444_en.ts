<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>VORLIX444 開発チーム  2026</source>
        <translation>The VORLIX444 team  2026</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vx::ColourEditor</name>
    <message>
        <source>%1 不明</source>
        <translation>%1 Unknown</translation>
    </message>
    <message>
        <source>%1 白</source>
        <translation>%1 White</translation>
    </message>
    <message>
        <source>%1 赤</source>
        <translation>%1 Red</translation>
    </message>
    <message>
        <source>%1 青</source>
        <translation>%1 Blue</translation>
    </message>
    <message>
        <source>%1 橙</source>
        <translation>%1 Orange</translation>
    </message>
    <message>
        <source>%1 緑</source>
        <translation>%1 Green</translation>
    </message>
    <message>
        <source>%1 黄</source>
        <translation>%1 Yellow</translation>
    </message>
    <message>
        <source>色を塗る</source>
        <translation>Paint colours</translation>
    </message>
    <message>
        <source>キー %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>はじめの色:</source>
        <translation>Start from:</translation>
    </message>
    <message>
        <source>今の配置</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>全部不明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>確定</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>色を確かめて、この配置にします (Enter)</source>
        <translation>Check the colours and use this position (Enter)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>塗る前の配置に戻します (Esc)</source>
        <translation>Back to the cube before painting (Esc)</translation>
    </message>
    <message>
        <source>この配置にはできません。%1</source>
        <translation>This position cannot be used. %1</translation>
    </message>
    <message>
        <source>色の入力中</source>
        <translation>Entering colours</translation>
    </message>
</context>
<context>
    <name>vx::ColourSchemeDialog</name>
    <message>
        <source>上面 (%1)</source>
        <translation>Up (%1)</translation>
    </message>
    <message>
        <source>前面 (%1)</source>
        <translation>Front (%1)</translation>
    </message>
    <message>
        <source>右面 (%1)</source>
        <translation>Right (%1)</translation>
    </message>
    <message>
        <source>後面 (%1)</source>
        <translation>Back (%1)</translation>
    </message>
    <message>
        <source>左面 (%1)</source>
        <translation>Left (%1)</translation>
    </message>
    <message>
        <source>下面 (%1)</source>
        <translation>Down (%1)</translation>
    </message>
    <message>
        <source>上面 (%1) の色</source>
        <translation>Colour of Up (%1)</translation>
    </message>
    <message>
        <source>前面 (%1) の色</source>
        <translation>Colour of Front (%1)</translation>
    </message>
    <message>
        <source>右面 (%1) の色</source>
        <translation>Colour of Right (%1)</translation>
    </message>
    <message>
        <source>後面 (%1) の色</source>
        <translation>Colour of Back (%1)</translation>
    </message>
    <message>
        <source>左面 (%1) の色</source>
        <translation>Colour of Left (%1)</translation>
    </message>
    <message>
        <source>下面 (%1) の色</source>
        <translation>Colour of Down (%1)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>面の文字</source>
        <translation>Face letters</translation>
    </message>
    <message>
        <source>記号</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>面の色</source>
        <translation>Face colours</translation>
    </message>
    <message>
        <source>標準の色に戻す</source>
        <translation>Standard colours</translation>
    </message>
    <message>
        <source>シールの印</source>
        <translation>Sticker marks</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>vx::CoreTexts</name>
    <message>
        <source>左へ</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右へ</source>
        <translation>Right</translation>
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
        <source>180°</source>
        <translation>180°</translation>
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
        <source>手動モード</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>センターキューブを４枚ずつ揃えます。</source>
        <translation>Building the centres.</translation>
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
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>この配置は回して作れない配置なので、解くことができません。</source>
        <translation>No turns can make this position, so it cannot be solved.</translation>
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
        <source>動作表示の設定</source>
        <translation>Animation settings</translation>
    </message>
    <message>
        <source>回転動作のスピード</source>
        <translation>Speed of the turns</translation>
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
        <source>センター（一軸）</source>
        <translation>Centres (one axis)</translation>
    </message>
    <message>
        <source>センター（三軸）・エッジの組分け</source>
        <translation>Centres (three axes), edge groups</translation>
    </message>
    <message>
        <source>センター完成・エッジのペア</source>
        <translation>Centres done, edge pairs</translation>
    </message>
    <message>
        <source>持ち替え</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>3×3×3</source>
        <translation>3×3×3</translation>
    </message>
    <message>
        <source>段階解法</source>
        <translation>Stage solver</translation>
    </message>
    <message>
        <source>VORLIX 記法の手は、層の名前（U D F B R L、u d f b r l、Uw Dw Fw Bw Rw Lw、uw rw fw、X Y Z）に向き（+ - 2）を付けたものです。標準記法の式なら、記法を「標準 (WCA)」にしてください。</source>
        <translation>A move of the VORLIX notation is a layer (U D F B R L, u d f b r l, Uw Dw Fw Bw Rw Lw, uw rw fw, X Y Z) and a direction (+ - 2). For a formula in standard notation, choose the notation “Standard (WCA)”.</translation>
    </message>
    <message>
        <source>標準記法の手ではありません。面 U D F B R L、2 層 Uw（u）、層の番号 2R 3Rw 2-3Rw、持ち替え x y z、向きは &apos; と 2 です。VORLIX 記法の式なら、記法を「VORLIX」にしてください。</source>
        <translation>This is no move of standard notation. Faces U D F B R L, two layers Uw (u), layer numbers 2R 3Rw 2-3Rw, rotations x y z; the directions are &apos; and 2. For a formula in the VORLIX notation, choose the notation “VORLIX”.</translation>
    </message>
    <message>
        <source>4×4×4 には真ん中の 1 層がありません（M E S は奇数の立方体の手です）。中の 2 層は 2-3Lw（m）、2-3Dw（e）、2-3Fw（s）と書きます。</source>
        <translation>A 4×4×4 has no single middle layer (M, E and S belong to odd cubes). The two middle layers are 2-3Lw (m), 2-3Dw (e) and 2-3Fw (s).</translation>
    </message>
    <message>
        <source>4×4×4 の層は、面から数えて 1 から 4 までです。</source>
        <translation>A 4×4×4 has the layers 1 to 4, counted from a face.</translation>
    </message>
    <message>
        <source>4 層すべてを回すのは持ち替えです。x y z と書きます。</source>
        <translation>Turning all four layers turns the whole cube. Write x, y or z.</translation>
    </message>
    <message>
        <source>層の範囲は外側の層から内側の層へ、w を付けて書きます（2-3Rw）。</source>
        <translation>A range of layers runs from the outer to the inner layer and takes a w (2-3Rw).</translation>
    </message>
    <message>
        <source>x y z と m e s には層の番号を付けません。</source>
        <translation>x, y, z and m, e, s take no layer number.</translation>
    </message>
    <message>
        <source>手の回数は 1 回（R）、逆回り（R&apos;）、2 回（R2、R2&apos;）だけです。繰り返し (…)n の n は 1 以上です。</source>
        <translation>A move turns once (R), back (R&apos;) or twice (R2, R2&apos;). In a repetition (…)n, n is 1 or more.</translation>
    </message>
    <message>
        <source>手と手の間には空白が要ります（R U）。</source>
        <translation>Moves must be separated by blanks (R U).</translation>
    </message>
    <message>
        <source>この括弧を閉じる括弧がありません。</source>
        <translation>This bracket is never closed.</translation>
    </message>
    <message>
        <source>ここに来るはずのない記号です。</source>
        <translation>This sign does not belong here.</translation>
    </message>
    <message>
        <source>[A, B]（交換子）か [A: B]（共役）と書きます。</source>
        <translation>Write [A, B] (commutator) or [A: B] (conjugate).</translation>
    </message>
    <message>
        <source>式が長すぎます（100000 手まで）。</source>
        <translation>The formula is too long (at most 100000 turns).</translation>
    </message>
    <message>
        <source>括弧が深すぎます（64 段まで）。</source>
        <translation>Brackets are nested too deeply (at most 64).</translation>
    </message>
    <message>
        <source>%1面完成しました。</source>
        <translation>%1 of 6 faces done.</translation>
    </message>
    <message>
        <source>%1ペアーできました。</source>
        <translation>%1 of 12 pairs done.</translation>
    </message>
    <message>
        <source>%1 文字目の「%2」は読めません。%3
式は実行していません。</source>
        <translation>Character %1, “%2”, cannot be read. %3
The formula was not run.</translation>
    </message>
</context>
<context>
    <name>vx::HintWindow</name>
    <message>
        <source>次の一手</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>この手を打つ</source>
        <translation>Play this move</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>段階: %1</source>
        <translation>Stage: %1</translation>
    </message>
    <message>
        <source>揃っています</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>次の一手はありません。</source>
        <translation>There is no next move.</translation>
    </message>
    <message>
        <source>解けない配置です</source>
        <translation>This position cannot be solved</translation>
    </message>
    <message>
        <source>次の一手が見つかりません</source>
        <translation>No next move found</translation>
    </message>
    <message>
        <source>自動解法はこの配置から解けませんでした。</source>
        <translation>The automatic solver did not solve this position.</translation>
    </message>
    <message>
        <source>画面のキューブで解いている間は、この手を打てません。</source>
        <translation>This move cannot be played while you solve the cube on the screen.</translation>
    </message>
</context>
<context>
    <name>vx::HistoryWindow</name>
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
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>標準 (WCA)</source>
        <translation>Standard (WCA)</translation>
    </message>
    <message>
        <source>手順記録をコピー(&amp;R)</source>
        <translation>Copy move &amp;record</translation>
    </message>
    <message>
        <source>履歴をすべてコピー(&amp;H)</source>
        <translation>Copy whole &amp;history</translation>
    </message>
    <message>
        <source>最後の自動解法をコピー(&amp;S)</source>
        <translation>Copy last &amp;solve</translation>
    </message>
    <message>
        <source>選択した行をコピー(&amp;C)</source>
        <translation>&amp;Copy selected lines</translation>
    </message>
    <message>
        <source>式欄に貼り付け(&amp;V)</source>
        <translation>Paste into the formula box (&amp;V)</translation>
    </message>
    <message>
        <source>行を式欄へ(&amp;E)</source>
        <translation>Line into the formula box (&amp;E)</translation>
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
        <source>記法</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>小文字</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>2層 (r = Rw)</source>
        <translation>Two layers (r = Rw)</translation>
    </message>
    <message>
        <source>内側の1層 (r = 2R)</source>
        <translation>Inner layer (r = 2R)</translation>
    </message>
    <message>
        <source>標準記法の小文字 r u f … の読み方</source>
        <translation>How standard notation reads lower-case r u f …</translation>
    </message>
    <message>
        <source>小文字を内側の1層として読みました (r = 2R)</source>
        <translation>Lower case read as the inner layer (r = 2R)</translation>
    </message>
    <message>
        <source>小文字を2層として読みました (r = Rw)</source>
        <translation>Lower case read as two layers (r = Rw)</translation>
    </message>
    <message>
        <source>これは配置の文字列（96文字）のようなので、手順としては回しません。
配置にするには、編集 → 配置を貼り付け を使ってください。</source>
        <translation>This looks like a facelet string (96 letters), so it is not run as a formula.
To make it the position, use Edit → Paste position.</translation>
    </message>
</context>
<context>
    <name>vx::KeyHelpWindow</name>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>メインウィンドウが選ばれているとき、キーでキューブを回せます。
キーはキーボード上の位置で決まります（AZERTY や Dvorak の配列でも同じ位置のキー）。
層の名前・標準記法での名前・時計回り（+）のキー・反時計回り（-）のキー:</source>
        <translation>While the main window is active, keys turn the cube.
Keys go by their place on the keyboard (the same places on AZERTY or Dvorak).
Layer, its name in standard notation, key for clockwise (+), key for anticlockwise (-):</translation>
    </message>
    <message>
        <source>ショートカット:</source>
        <translation>Shortcuts:</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>再生: %1</source>
        <translation>player: %1</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%1 のメニュー</source>
        <translation>the %1 menus</translation>
    </message>
</context>
<context>
    <name>vx::MainWindow</name>
    <message>
        <source>配色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>VORLIX444 － 一時停止中</source>
        <translation>VORLIX444 – paused</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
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
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>１手戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>色を塗る</source>
        <translation>Paint colours</translation>
    </message>
    <message>
        <source>配置をコピー</source>
        <translation>Copy position</translation>
    </message>
    <message>
        <source>配置を貼り付け</source>
        <translation>Paste position</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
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
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Vorlixについて</source>
        <translation>Help on Vorlix</translation>
    </message>
    <message>
        <source>キー操作</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>今の配置を96文字の文字列（U R F D L B）でクリップボードに入れます</source>
        <translation>Puts the current position on the clipboard as 96 letters (U R F D L B)</translation>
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
        <source>短手順で解く</source>
        <translation>Short solve</translation>
    </message>
    <message>
        <source>探索で短い手順を求めて、その手順で解きます (F5)</source>
        <translation>Searches for a short solution and plays it (F5)</translation>
    </message>
    <message>
        <source>解法(&amp;K)</source>
        <translation>Sol&amp;ve</translation>
    </message>
    <message>
        <source>短手順をコピー</source>
        <translation>Copy short solution</translation>
    </message>
    <message>
        <source>崩す: %1手のランダム回転</source>
        <translation>Scramble: %1 random turns</translation>
    </message>
    <message>
        <source>崩す: ランダムな状態（競技の崩し方）</source>
        <translation>Scramble: random state (as in competitions)</translation>
    </message>
    <message>
        <source>  面の持ち変え </source>
        <translation>  Whole-cube turns </translation>
    </message>
    <message>
        <source>短手順: コピーする手順がまだありません。</source>
        <translation>Short solve: there is no solution to copy yet.</translation>
    </message>
    <message>
        <source>%1の前の状態に戻します。</source>
        <translation>Go back to the cube before %1?</translation>
    </message>
    <message>
        <source>元に戻す（%1の前）</source>
        <translation>Restore (before %1)</translation>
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
        <source>クリップボードの内容は配置として使えません。
%1</source>
        <translation>The clipboard holds no usable position.
%1</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>これは手順（式）のようです。手順は回転式履歴の式の欄に入れてください。</source>
        <translation>This looks like a formula. Type formulas into the formula box of the history window.</translation>
    </message>
    <message>
        <source>タイマー…</source>
        <translation>Timer…</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>the player</translation>
    </message>
    <message>
        <source>次の一手</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>再生…</source>
        <translation>Player…</translation>
    </message>
    <message>
        <source>崩した手順: %1</source>
        <translation>Scramble: %1</translation>
    </message>
    <message>
        <source>画面で解いています（タイマー計測中）</source>
        <translation>Solving on the screen (timer running)</translation>
    </message>
    <message>
        <source>自動解法の次の一手を、その段階と説明と一緒に示します (Ctrl+H)</source>
        <translation>Shows the automatic solver&apos;s next move with its stage and what it does (Ctrl+H)</translation>
    </message>
</context>
<context>
    <name>vx::PlayerWindow</name>
    <message>
        <source>１手戻る</source>
        <translation>one move back</translation>
    </message>
    <message>
        <source>１手進む</source>
        <translation>one move forward</translation>
    </message>
    <message>
        <source>最初へ</source>
        <translation>to the start</translation>
    </message>
    <message>
        <source>最後へ</source>
        <translation>to the end</translation>
    </message>
    <message>
        <source>再生 / 一時停止</source>
        <translation>play / pause</translation>
    </message>
    <message>
        <source>１〜10番目の段階の初めへ</source>
        <translation>to the start of stage 1 to 10</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>自動解法の手順（今の配置から）</source>
        <translation>Automatic solver (from the cube now)</translation>
    </message>
    <message>
        <source>最後の自動解法</source>
        <translation>Last automatic solve</translation>
    </message>
    <message>
        <source>最後の短手順</source>
        <translation>Last short solution</translation>
    </message>
    <message>
        <source>最後の崩し（完成から）</source>
        <translation>Last scramble (from solved)</translation>
    </message>
    <message>
        <source>入力した手順（今の配置から）</source>
        <translation>Typed formula (from the cube now)</translation>
    </message>
    <message>
        <source>手順を入力して Enter</source>
        <translation>Type a formula and press Enter</translation>
    </message>
    <message>
        <source>読み込む</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>最初</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>最初へ (Home)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>◀ 1手</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>1手戻る (←)</source>
        <translation>One move back (←)</translation>
    </message>
    <message>
        <source>1手 ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>1手進む (→)</source>
        <translation>One move forward (→)</translation>
    </message>
    <message>
        <source>最後</source>
        <translation>End</translation>
    </message>
    <message>
        <source>最後へ (End)</source>
        <translation>To the end (End)</translation>
    </message>
    <message>
        <source>再生 / 一時停止 (Space)</source>
        <translation>Play / pause (Space)</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>段階</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>段階をクリックすると、その初めへ移ります（キー 1〜9、0）</source>
        <translation>Click a stage to go to its start (keys 1–9, 0)</translation>
    </message>
    <message>
        <source>置くピースを強調</source>
        <translation>Highlight the pieces placed</translation>
    </message>
    <message>
        <source>この状態で終わる</source>
        <translation>Finish here</translation>
    </message>
    <message>
        <source>キューブを表示中の手の状態にして再生を終わります（元に戻すで取り消せます）</source>
        <translation>Makes the cube the position shown and closes the player (Restore takes it back)</translation>
    </message>
    <message>
        <source>元に戻して終わる</source>
        <translation>Finish, cube as before</translation>
    </message>
    <message>
        <source>キューブを再生を始める前の状態のままにして終わります (Esc)</source>
        <translation>Closes the player and leaves the cube as it was before (Esc)</translation>
    </message>
    <message>
        <source>いまは再生できません。自動解法や色の入力が終わってから開いてください。</source>
        <translation>The player cannot open now. Open it once the solve or the colour input has ended.</translation>
    </message>
    <message>
        <source>自動解法で解いた手順はまだありません。</source>
        <translation>There is no automatic solve yet.</translation>
    </message>
    <message>
        <source>揃っているので、再生する手順はありません。</source>
        <translation>The cube is solved: there are no moves to play.</translation>
    </message>
    <message>
        <source>短手順で解いた手順はまだありません。</source>
        <translation>There is no short solution yet.</translation>
    </message>
    <message>
        <source>崩した手順はまだありません。</source>
        <translation>There is no scramble yet.</translation>
    </message>
    <message>
        <source>手順を入力してください。</source>
        <translation>Type a formula.</translation>
    </message>
    <message>
        <source>手順</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>全体: OBTM %1  STM %2  ETM %3</source>
        <translation>Total: OBTM %1  STM %2  ETM %3</translation>
    </message>
    <message>
        <source>%1 / %2手</source>
        <translation>%1 / %2 moves</translation>
    </message>
    <message>
        <source>次: %1</source>
        <translation>next: %1</translation>
    </message>
    <message>
        <source>段階 %1/%2: %3（%4手）</source>
        <translation>Stage %1/%2: %3 (%4 moves)</translation>
    </message>
    <message>
        <source>‖ 一時停止</source>
        <translation>‖ Pause</translation>
    </message>
    <message>
        <source>▶ 再生</source>
        <translation>▶ Play</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>画像 (*.png *.svg)</source>
        <translation>Pictures (*.png *.svg)</translation>
    </message>
    <message>
        <source>絵を保存（PNG・SVG）…</source>
        <translation>Save the picture (PNG, SVG)…</translation>
    </message>
    <message>
        <source>展開図を保存（PNG・SVG）…</source>
        <translation>Save the net (PNG, SVG)…</translation>
    </message>
    <message>
        <source>絵をコピー</source>
        <translation>Copy the picture</translation>
    </message>
    <message>
        <source>崩しと手順をテキストでコピー</source>
        <translation>Copy the position and moves as text</translation>
    </message>
    <message>
        <source>配置: %1</source>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>手順: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>ファイル名は .png か .svg で終わるようにしてください。
%1</source>
        <translation>The file name must end in .png or .svg.
%1</translation>
    </message>
    <message>
        <source>書き出せませんでした。
%1
%2</source>
        <translation>The picture was not written.
%1
%2</translation>
    </message>
    <message>
        <source>画面のキューブで解いている間は再生できません。解き終えるか、タイマーで Esc を押してやめてから開いてください。</source>
        <translation>The player cannot open while you solve the cube on the screen. Finish the solve, or stop it with Esc in the timer, then open it.</translation>
    </message>
    <message>
        <source>タイマーの記録（画面のキューブで解いた手順）</source>
        <translation>A timer solve (the moves made on the screen)</translation>
    </message>
    <message>
        <source>タイマーの記録はまだ選ばれていません。タイマーの一覧で画面のキューブで解いた記録を選び、「再生」を押してください。</source>
        <translation>No timer solve has been chosen yet. Select a solve made on the screen in the timer&apos;s list and press “Play”.</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>vx::ProgramFiles</name>
    <message>
        <source>設定を保存するフォルダー「%1」を作れません。起動したフォルダーに保存します。
%2</source>
        <translation>The folder for the settings, “%1”, cannot be made. The files are kept in the folder the program was started in.
%2</translation>
    </message>
</context>
<context>
    <name>vx::ShortSolveController</name>
    <message>
        <source>短手順 %1手（自動解法の手順）</source>
        <translation>Short solution, %1 turns (the stage solver&apos;s turns)</translation>
    </message>
    <message>
        <source>短手順 %1手</source>
        <translation>Short solution, %1 turns</translation>
    </message>
    <message>
        <source>短手順: すでに揃っています。</source>
        <translation>Short solve: the cube is already solved.</translation>
    </message>
    <message>
        <source>短手順の表を準備中…</source>
        <translation>Preparing tables…</translation>
    </message>
    <message>
        <source>短手順: キューブが動いたので中止しました。</source>
        <translation>Short solve: stopped, the cube was turned.</translation>
    </message>
    <message>
        <source>解を見つけられませんでした。</source>
        <translation>No solution was found.</translation>
    </message>
    <message>
        <source>短手順を計算しています…</source>
        <translation>Computing a short solution…</translation>
    </message>
    <message>
        <source>ランダムな状態を作成中…</source>
        <translation>Making a random state…</translation>
    </message>
    <message>
        <source>%1  [%2/%3 %4 %5手]</source>
        <translation>%1  [%2/%3 %4, %5 turns]</translation>
    </message>
    <message>
        <source>短手順 %1手で揃いました。</source>
        <translation>Solved in %1 turns by the short solver.</translation>
    </message>
    <message>
        <source>%1（OBTM %2・STM %3・ETM %4）: %5</source>
        <translation>%1 (OBTM %2, STM %3, ETM %4): %5</translation>
    </message>
</context>
<context>
    <name>vx::SolverController</name>
    <message>
        <source>%1（一時停止中）</source>
        <translation>%1 (paused)</translation>
    </message>
    <message>
        <source>〔%1〕 OBTM %2・STM %3・ETM %4</source>
        <translation>[%1] OBTM %2, STM %3, ETM %4</translation>
    </message>
</context>
<context>
    <name>vx::StepTexts</name>
    <message>
        <source>白のセンター</source>
        <translation>White centres</translation>
    </message>
    <message>
        <source>白のセンター４枚を１つの面に集めます。</source>
        <translation>Brings the four white centre stickers together on one face.</translation>
    </message>
    <message>
        <source>黄のセンター</source>
        <translation>Yellow centres</translation>
    </message>
    <message>
        <source>白の反対の面に黄のセンター４枚を集めます。</source>
        <translation>Brings the four yellow centre stickers together on the face opposite white.</translation>
    </message>
    <message>
        <source>赤のセンター</source>
        <translation>Red centres</translation>
    </message>
    <message>
        <source>側面の１つに赤のセンター４枚を集めます。</source>
        <translation>Brings the four red centre stickers together on one side face.</translation>
    </message>
    <message>
        <source>青のセンター</source>
        <translation>Blue centres</translation>
    </message>
    <message>
        <source>赤の隣の面に青のセンター４枚を集めます。</source>
        <translation>Brings the four blue centre stickers together on the face beside red.</translation>
    </message>
    <message>
        <source>橙と緑のセンター</source>
        <translation>Orange and green centres</translation>
    </message>
    <message>
        <source>橙のセンター４枚を集めると、残りの面に緑の４枚もそろい、６面のセンターが完成します。</source>
        <translation>Brings the four orange centre stickers together; the green ones are then complete on the last face, and all six centres are done.</translation>
    </message>
    <message>
        <source>エッジのペア</source>
        <translation>Edge pairs</translation>
    </message>
    <message>
        <source>同じ色の組のエッジを２枚ずつ並べて12組のペアにします。ここから先は3×3×3と同じように解けます。</source>
        <translation>Puts the edge wings of the same two colours side by side, twelve pairs in all. From here on the cube solves like a 3×3×3.</translation>
    </message>
    <message>
        <source>クロス</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>白を上、赤を右に持ち、白の４つのエッジをそれぞれの位置と向きにそろえます。</source>
        <translation>With white up and red right, brings the four white edges to their places, the right way round.</translation>
    </message>
    <message>
        <source>１段目のコーナー</source>
        <translation>First-layer corners</translation>
    </message>
    <message>
        <source>白の４つのコーナーを入れて、１段目を完成させます。</source>
        <translation>Puts in the four white corners: the first layer is complete.</translation>
    </message>
    <message>
        <source>中段のエッジ</source>
        <translation>Middle-layer edges</translation>
    </message>
    <message>
        <source>上下を返して中段の４つのエッジを入れ、下の２段を完成させます。</source>
        <translation>Turns the cube over and puts in the four edges of the middle layer: the first two layers are complete.</translation>
    </message>
    <message>
        <source>最終段のコーナーの位置</source>
        <translation>Last-layer corner places</translation>
    </message>
    <message>
        <source>黄を上にして、黄のコーナーをそれぞれの位置へ動かします。</source>
        <translation>With yellow up, moves the yellow corners to their places.</translation>
    </message>
    <message>
        <source>最終段のエッジの位置</source>
        <translation>Last-layer edge places</translation>
    </message>
    <message>
        <source>黄のエッジをそれぞれの位置へ動かします。</source>
        <translation>Moves the yellow edges to their places.</translation>
    </message>
    <message>
        <source>PLLパリティ</source>
        <translation>PLL parity</translation>
    </message>
    <message>
        <source>２つのエッジを入れ替えます。3×3×3では起こらない、4×4×4だけの場合です。</source>
        <translation>Swaps two edges: a case only a 4×4×4 has, never a 3×3×3.</translation>
    </message>
    <message>
        <source>最終段のコーナーの向き</source>
        <translation>Last-layer corner orientation</translation>
    </message>
    <message>
        <source>黄が上を向くまで、黄のコーナーをその場でひねります。</source>
        <translation>Twists the yellow corners in place until yellow faces up.</translation>
    </message>
    <message>
        <source>最終段のエッジの向き</source>
        <translation>Last-layer edge orientation</translation>
    </message>
    <message>
        <source>黄が上を向くまで、黄のエッジをその場で裏返します。</source>
        <translation>Flips the yellow edges in place until yellow faces up.</translation>
    </message>
    <message>
        <source>OLLパリティ</source>
        <translation>OLL parity</translation>
    </message>
    <message>
        <source>エッジ１つだけが裏返った形を直します。3×3×3にはない、4×4×4だけの場合です。</source>
        <translation>Mends a single flipped edge: a case only a 4×4×4 has, never a 3×3×3.</translation>
    </message>
    <message>
        <source>持ち替え</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>そろった立方体を回して、初めの向きに戻します（回転だけで、手数には入りません）。</source>
        <translation>Turns the solved cube back to the way it was held (a rotation only, no move counted in OBTM or STM).</translation>
    </message>
    <message>
        <source>探索が始める向きに立方体を持ち替えます（回転だけです）。</source>
        <translation>Holds the cube the way the search starts from (a rotation only).</translation>
    </message>
    <message>
        <source>上と下の面に、その２色のセンターだけを集めます。</source>
        <translation>Brings only the centres of the two colours of the top and bottom onto those faces.</translation>
    </message>
    <message>
        <source>残りのセンターをそれぞれの向かい合う面の組に分け、エッジを組ごとに分けます。</source>
        <translation>Sorts the remaining centres onto their pairs of opposite faces and sorts the edges into their groups.</translation>
    </message>
    <message>
        <source>センターを完成させ、エッジをすべてペアにします。</source>
        <translation>Completes the centres and pairs every edge.</translation>
    </message>
    <message>
        <source>ペアになったエッジとコーナーを、3×3×3として解きます。</source>
        <translation>Solves the paired edges and the corners as a 3×3×3.</translation>
    </message>
    <message>
        <source>探索が解を見つけられなかったので、自動解法の手順で解きます。</source>
        <translation>The search found no solution, so the automatic solver&apos;s moves solve the cube.</translation>
    </message>
</context>
<context>
    <name>vx::TimerPlot</name>
    <message>
        <source>グラフ － タイマー</source>
        <translation>Graph - Timer</translation>
    </message>
    <message>
        <source>タイム</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Solves</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>このビルドにはグラフがありません（Qt Charts なし）。</source>
        <translation>This build has no graph (no Qt Charts).</translation>
    </message>
</context>
<context>
    <name>vx::TimerWindow</name>
    <message>
        <source>セッション(&amp;S):</source>
        <translation>&amp;Session:</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>名前の変更(&amp;R)</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>セッションの削除</source>
        <translation>Delete session</translation>
    </message>
    <message>
        <source>画面のキューブに適用(&amp;A)</source>
        <translation>&amp;Apply to the cube on screen</translation>
    </message>
    <message>
        <source>次のスクランブル(&amp;X)</source>
        <translation>Ne&amp;xt scramble</translation>
    </message>
    <message>
        <source>スクランブル</source>
        <translation>Scramble</translation>
    </message>
    <message>
        <source>WCAインスペクション（15秒）(&amp;I)</source>
        <translation>WCA &amp;inspection (15 s)</translation>
    </message>
    <message>
        <source>記録(&amp;T):</source>
        <translation>&amp;Times:</translation>
    </message>
    <message>
        <source>+2(&amp;2)</source>
        <translation>+&amp;2</translation>
    </message>
    <message>
        <source>DNF(&amp;D)</source>
        <translation>&amp;DNF</translation>
    </message>
    <message>
        <source>コメント(&amp;C)</source>
        <translation>&amp;Comment</translation>
    </message>
    <message>
        <source>削除(&amp;E)</source>
        <translation>D&amp;elete</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>選んだ記録（なければ最新）に +2 を付けます。もう一度押すと外します</source>
        <translation>Gives the selected solve (the newest when none is selected) +2; press again to take it off</translation>
    </message>
    <message>
        <source>選んだ記録（なければ最新）を DNF にします。もう一度押すと外します</source>
        <translation>Makes the selected solve (the newest when none is selected) a DNF; press again to take it off</translation>
    </message>
    <message>
        <source>ペナルティ、コメント、削除を取り消します</source>
        <translation>Takes back the last penalty, comment or deletion</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Solves</translation>
    </message>
    <message>
        <source>最速</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>最遅</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>現在</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>csTimerから読み込む(&amp;O)...</source>
        <translation>&amp;Open a csTimer file...</translation>
    </message>
    <message>
        <source>csTimer形式で書き出す(&amp;W)...</source>
        <translation>&amp;Write a csTimer file...</translation>
    </message>
    <message>
        <source>タイマー － VORLIX444</source>
        <translation>Timer - VORLIX444</translation>
    </message>
    <message>
        <source>スペースキーを押し続け、表示が緑になったら離すとスタート。何かキーを押すと止まります。Escで取り消し。</source>
        <translation>Hold the space bar; when the display turns green, let go to start. Any key stops the time. Esc cancels.</translation>
    </message>
    <message>
        <source>記録のデータベースが壊れていたため、別の名前で残し、新しいデータベースを作りました。
%1</source>
        <translation>The solve database was damaged: it was kept under another name and a new database was made.
%1</translation>
    </message>
    <message>
        <source>記録のデータベースの場所に別のプログラムのファイルがあったため、別の名前で残し、新しいデータベースを作りました。
%1</source>
        <translation>Another program&apos;s file stood where the solve database belongs: it was kept under another name and a new database was made.
%1</translation>
    </message>
    <message>
        <source>記録のデータベースは新しい版のプログラムで作られたため開けません。記録は保存されません。
%1</source>
        <translation>The solve database was written by a newer version of the program and cannot be opened. Solves are not saved.
%1</translation>
    </message>
    <message>
        <source>記録のデータベースを開けません。記録は保存されません。
%1
%2</source>
        <translation>The solve database cannot be opened. Solves are not saved.
%1
%2</translation>
    </message>
    <message>
        <source>記録は保存されません（データベースを開けません）。</source>
        <translation>Solves are not saved (the database cannot be opened).</translation>
    </message>
    <message>
        <source>セッション%1</source>
        <translation>Session %1</translation>
    </message>
    <message>
        <source>新しいセッションの名前:</source>
        <translation>Name of the new session:</translation>
    </message>
    <message>
        <source>セッションを作れませんでした。
%1</source>
        <translation>The session could not be made.
%1</translation>
    </message>
    <message>
        <source>セッションの新しい名前:</source>
        <translation>New name of the session:</translation>
    </message>
    <message>
        <source>セッションの名前を変えられませんでした。
%1</source>
        <translation>The session could not be renamed.
%1</translation>
    </message>
    <message>
        <source>セッション「%1」と、その%2回の記録を削除します。元に戻せません。</source>
        <translation>Deletes the session “%1” and its %2 solves. This cannot be undone.</translation>
    </message>
    <message>
        <source>セッションを削除できませんでした。
%1</source>
        <translation>The session could not be deleted.
%1</translation>
    </message>
    <message>
        <source>%1（DNF %2）</source>
        <translation>%1 (DNF %2)</translation>
    </message>
    <message>
        <source>記録を書き換えられませんでした。
%1</source>
        <translation>The solve could not be changed.
%1</translation>
    </message>
    <message>
        <source>%1回目の記録のコメント:</source>
        <translation>Comment on solve %1:</translation>
    </message>
    <message>
        <source>記録を削除できませんでした。
%1</source>
        <translation>The solve could not be deleted.
%1</translation>
    </message>
    <message>
        <source>元に戻せませんでした。
%1</source>
        <translation>It could not be undone.
%1</translation>
    </message>
    <message>
        <source>ファイルが空です。</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>JSONとして読めません（%1）。</source>
        <translation>This is not valid JSON (%1).</translation>
    </message>
    <message>
        <source>csTimerのファイルは1つのJSONオブジェクトです。</source>
        <translation>A csTimer file is one JSON object.</translation>
    </message>
    <message>
        <source>セッションは記録のリストでなければなりません。</source>
        <translation>A session must be a list of solves.</translation>
    </message>
    <message>
        <source>記録は [[ペナルティ, ミリ秒], スクランブル, コメント, 日時] のリストでなければなりません。</source>
        <translation>A solve must be a list [[penalty, ms], scramble, comment, date].</translation>
    </message>
    <message>
        <source>記録にタイム、スクランブル、コメント、日時がそろっていません。</source>
        <translation>A solve needs its time, scramble, comment and date.</translation>
    </message>
    <message>
        <source>ペナルティは 0、2000（+2）、-1（DNF）のどれかです。</source>
        <translation>The penalty must be 0, 2000 (+2) or -1 (DNF).</translation>
    </message>
    <message>
        <source>タイムは0以上の整数（ミリ秒）でなければなりません。</source>
        <translation>The time must be a whole, non-negative number of milliseconds.</translation>
    </message>
    <message>
        <source>スクランブルが文字列ではありません。</source>
        <translation>The scramble is not a string.</translation>
    </message>
    <message>
        <source>コメントが文字列ではありません。</source>
        <translation>The comment is not a string.</translation>
    </message>
    <message>
        <source>日時が整数（秒）ではありません。</source>
        <translation>The date is not a whole number of seconds.</translation>
    </message>
    <message>
        <source>properties の sessionData が読めません。</source>
        <translation>properties.sessionData cannot be read.</translation>
    </message>
    <message>
        <source>同じセッションが2回あります。</source>
        <translation>The same session is there twice.</translation>
    </message>
    <message>
        <source>1行目が No.;Time;Comment;Scramble;Date;P.1 ではありません。</source>
        <translation>The first line is not No.;Time;Comment;Scramble;Date;P.1.</translation>
    </message>
    <message>
        <source>項目の数が違います。</source>
        <translation>The number of fields is wrong.</translation>
    </message>
    <message>
        <source>タイムが 12.34、12.34+、DNF(12.34) のどれでもありません。</source>
        <translation>The time is not 12.34, 12.34+ or DNF(12.34).</translation>
    </message>
    <message>
        <source>日時が YYYY-MM-DD HH:MM:SS ではありません。</source>
        <translation>The date is not YYYY-MM-DD HH:MM:SS.</translation>
    </message>
    <message>
        <source>引用符が閉じていません。</source>
        <translation>A quote is not closed.</translation>
    </message>
    <message>
        <source>UTF-8のテキストではありません。</source>
        <translation>This is not UTF-8 text.</translation>
    </message>
    <message>
        <source>%1行 %2桁</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>%1番目の記録</source>
        <translation>solve %1</translation>
    </message>
    <message>
        <source>このファイルは読み込めません: %1</source>
        <translation>This file cannot be read: %1</translation>
    </message>
    <message>
        <source>このファイルは読み込めません（%1）: %2</source>
        <translation>This file cannot be read (%1): %2</translation>
    </message>
    <message>
        <source>csTimerのファイル (*.json *.txt *.csv);;すべてのファイル (*)</source>
        <translation>csTimer files (*.json *.txt *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>csTimerから読み込む</source>
        <translation>Open a csTimer file</translation>
    </message>
    <message>
        <source>ファイルを開けません。
%1
%2</source>
        <translation>The file cannot be opened.
%1
%2</translation>
    </message>
    <message>
        <source>読み込んだ記録を保存できませんでした。何も追加していません。
%1</source>
        <translation>The solves read could not be saved; nothing was added.
%1</translation>
    </message>
    <message>
        <source>%1個のセッション、%2回の記録を読み込みました。</source>
        <translation>Read %1 sessions with %2 solves.</translation>
    </message>
    <message>
        <source>csTimer JSON（すべてのセッション） (*.json);;CSV（このセッション） (*.csv)</source>
        <translation>csTimer JSON, every session (*.json);;CSV, this session (*.csv)</translation>
    </message>
    <message>
        <source>csTimer形式で書き出す</source>
        <translation>Write a csTimer file</translation>
    </message>
    <message>
        <source>ファイルに書き込めません。
%1
%2</source>
        <translation>The file cannot be written.
%1
%2</translation>
    </message>
    <message>
        <source>%1 に書き出しました。</source>
        <translation>Written to %1.</translation>
    </message>
    <message>
        <source>スクランブルを作っています…</source>
        <translation>Making a scramble…</translation>
    </message>
    <message>
        <source>スクランブルを画面のキューブに適用しました。</source>
        <translation>The scramble was applied to the cube on screen.</translation>
    </message>
    <message>
        <source>画面のキューブは今は動かせません。</source>
        <translation>The cube on screen cannot be turned now.</translation>
    </message>
    <message>
        <source>8秒</source>
        <translation>8 seconds</translation>
    </message>
    <message>
        <source>12秒</source>
        <translation>12 seconds</translation>
    </message>
    <message>
        <source>記録を保存できませんでした。
%1</source>
        <translation>The solve could not be saved.
%1</translation>
    </message>
    <message>
        <source>グラフ(&amp;G)</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>画面のキューブで解く（適用すると計測の準備）(&amp;M)</source>
        <translation>Solve on the screen (applying gets the ti&amp;mer ready)</translation>
    </message>
    <message>
        <source>画面のキューブを解いてください。最初の一手で計測が始まり、揃うと止まります。</source>
        <translation>Solve the cube on the screen: the time starts at the first turn and stops when it is solved.</translation>
    </message>
    <message>
        <source>再生(&amp;P)</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>画面のキューブで解いた記録を、スクランブルから一手ずつ再生します（一覧で Enter でも）</source>
        <translation>Plays a solve made on the screen move by move from its scramble (Enter on the list does too)</translation>
    </message>
    <message>
        <source>この記録には手順がありません。再生できるのは画面のキューブで解いた記録です。</source>
        <translation>This solve has no moves kept. Only solves made on the screen can be played.</translation>
    </message>
    <message>
        <source>この記録は再生できませんでした。</source>
        <translation>This solve could not be played.</translation>
    </message>
    <message>
        <source>%1回目の記録を再生しています。</source>
        <translation>Playing solve %1.</translation>
    </message>
</context>
<context>
    <name>vx::WindowScale</name>
    <message>
        <source>表示(&amp;V)</source>
        <translation>Vie&amp;w</translation>
    </message>
    <message>
        <source>拡大率</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>%1 %（画面に収まりません）</source>
        <translation>%1 % (does not fit the screen)</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
</context>
</TS>
