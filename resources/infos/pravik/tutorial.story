# チュートリアル. Chapter 0 runs over the home screen: the [tutorial N] cells hand control to
# the player, and the balloons give it back (steps 3, 5, 7, 9). Chapter 1 opens ヨリン's room.
=== 0
[bg none] [tutorial 0] [enter ネルコ left ragged smile] [enter ヨリン right butler normal]
(pause 1.0)
[tutorial 1] [music home]
ネルコ(grin): ボス、ボス！　ここが俺たちのホームだって！
ヨリン: では、見習いの育て方をご説明します。\nよく聞いてください
ヨリン: ネルコは思ったことが、\nすぐふきだしになって出てきます
ネルコ(blush): えっ、バレてんの！？　はずかしっ
ヨリン: お嬢様がふきだしに応えてあげると、\nEXPがたまります
[tutorial 2]
ヨリン: まずは一つ、ふきだしをタップしてみてください
ネルコ(grin): へへっ、ボスが返事してくれた！\nEXPもふえた！
ヨリン: その調子です。次は、下の呼びかけボタンです
ヨリン: ボタンを押すとゲージがたまり、\n満タンになると呼びかけのふきだしが出ます
[tutorial 4]
ヨリン: ゲージが満タンになるまで、\n呼びかけボタンを押してください
ネルコ(surprised): おっ、ボスが呼んでる！？　なになに？
[tutorial 6]
ヨリン: 出てきた呼びかけのふきだしを\nタップしてください
ネルコ(smile): 呼ばれるの、なんかうれしいな
ヨリン: では仕上げです。\nふきだしを全部片付けてください
[tutorial 8]
ネルコ(grin): いっぱいしゃべるぞー！\nボス、ぜんぶ拾ってね！
ネルコ(blush): ぜんぶ聞いてくれた……ボス、大好き！
ヨリン(cold): 調子に乗らない。……お嬢様、お見事です
ヨリン: EXPがたまってゲージが進むと、\n新しいお話が読めます
ネルコ(smile): ボスと一緒なら、\n俺どんどんでっかくなれる気がする！
[tutorial 10] [wait 5]
ヨリン: それでは、教育を始めましょう
=== 1
# ヨリンの部屋 (the EXP tank), the first time it opens.
[bg yorin_room_night] [music yorin_room] [se knock]
[enter ヨリン center butler normal fadein]
ヨリン: お嬢様、こちらへ。ここは私の部屋です
ヒロイン: ヨリンの部屋に入るの、久しぶりかも。\n本がまた増えてる
ヨリン: 今日からここで、ネルコに勉強をさせます
[enter ネルコ left ragged troubled silhouette-out 0.6]
[move ヨリン right]
ネルコ: 勉強……？\n俺、じっとしてると寝ちゃうんだけど
ヨリン(cold): 寝たら起こします。何度でも
[fx jump left]
ネルコ(tearful): ひいっ
ヨリン: お嬢様がホームにいない間も、\n私が教育を続けます
ヨリン: 成果はEXPとしてこの部屋にたまります。\n八時間で満タンです
ヒロイン: たまったEXPは、どうすればいいの？
ヨリン(smile): 「受け取る」を押してください。それだけです
ヨリン: 動画を見てくだされば、\nごほうびは二倍になります
ネルコ(grin): じゃあボスが動画見てくれたら、\n俺が二倍がんばったことになる？
ヨリン(cold): 二倍がんばるのはあなたです
[se clock loop]
: こうしてヨリンの部屋では、\n静かな授業が始まった。
[fx sleep on]
ネルコ(sleepy): すう……すう……
[fx sleep off] [se hit] [fx shake short]
ネルコ(surprised): 起きてます！　起きてますっ！
ヒロイン: ふたりとも、がんばってね
