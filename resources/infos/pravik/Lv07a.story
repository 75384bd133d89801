# Lv.7A プロポーズに気をつけて: ミカド proposes, ネルコ panics, and then proposes himself.
=== 0
[bg hall_day] [music mikado] [se fanfare]
: 夜会から三日後。ベルモーラ館の玄関が、\n真っ赤なバラで埋まった。
[enter ミカド center white_suit smile fadein]
ミカド: ヒロイン嬢！　あの夜の君は美しかった。私と結婚してくれたまえ！
[fx shake medium] [se surprise]
ヒロイン: けっ、結婚！？
[enter ヨリン right butler cold] [move ミカド left]
ヨリン: お嬢様はお返事に時間がかかります。\n本日はお引き取りを
ミカド(smile): 待とう！　百年でも！\n……できれば一週間くらいで
[exit ミカド fadeout] [se door]
: ミカドくんは高らかに笑いながら、\nバラの山を残して帰っていった。
[clear] [bg living_day 0.8] [music comical]
[enter ヨリン right butler normal]
[enter ネルコ left white_tuxedo troubled fadein]
ネルコ: ボス……結婚しちゃうの？\nここから、いなくなるの？
ヒロイン: しないよ。急すぎるもの。\n……ネルコくん、なんでタキシード？
ネルコ(angry): ミカドに負けないように！\nプロポーズって、白い服でするんだろ！
ヨリン: どこで覚えたのですか、それ
ネルコ(grin): テレビ！　さっきから練習してる。見てて
[se sparkle]
ネルコ: 「一生そばにいてください」！
[se surprise at 6]
ヨリン(cold): ……それは、モップです
ネルコ(troubled): あっ。じゃあ、こっち。「一生そばに」……
ヨリン(angry): 私にしないでください
: その日一日、館じゅうの家具がネルコくんにプロポーズされた。
[clear] [bg balcony_night 1.2] [music night]
: 夜。バルコニーに出ると、\n白いタキシードが月明かりに光っていた。
[enter ネルコ center white_tuxedo blush fadein]
ネルコ: ……ボス。練習じゃないやつ、言っていい？
[se heartbeat loop]
ネルコ: 俺と結婚して。一生、ボスのそばでメシ作って、\n庭そうじして、ボスを守る
ネルコ(troubled): ボスがいなかったら、俺、あの雨の夜で終わってた。だから、全部ボスにあげたい
ヒロイン: （ネルコくんの目、まっすぐだ。\n……どう答えよう）
? 1 断る -> 1
? 0 受け入れる -> 4
=== 1
# Lv07Aa_0: she says no, for now.
[bg balcony_night] [music tender]
[enter ネルコ center white_tuxedo surprised]
ヒロイン: ……ごめんね、ネルコくん。\nいまは、うんって言えない
[fx flash-black 1]
ネルコ(sad): …………そっか
ヒロイン: 待って、最後まで聞いて。ネルコくんの今のは、\nお礼みたいなプロポーズでしょう？
ネルコ(troubled): お礼……？
ヒロイン: 助けてもらったから、恩返しに結婚する。\nそうじゃなくて
ヒロイン: 結婚は、ちゃんと恋をしてからにしたい。\nネルコくんにも、私にも
ネルコ(surprised): ……恋
ネルコ(troubled): 俺、ボスのこと大好きだよ。\nそれって恋じゃねえの？
ヒロイン: ごはんをくれる人が好き、と同じだったら、\nちょっと違うかな
ネルコ(sad): ……わかんねえ。\nでも、ボスがそう言うなら、わかりたい
[music nelko]
ネルコ(angry): よし決めた！\nボスに恋してもらえるまで、がんばる！
ヒロイン: えっ
ネルコ(grin): まずは……えっと、テレビでやってた。\n「でーと」！
[exit ネルコ fadeout] [se steps]
ネルコ: ちょっと待ってて！
(pause 1.0)
[se steps] [still cg_lv7aa fadein 0.8] [fx light on]
: 戻ってきたネルコくんは、\n庭のバラを抱えて、深々と頭を下げた。
ネルコ: ボス。俺と、でーとしてください！
ヒロイン: ……そのバラ、ヨリンが育ててるやつだよね
ネルコ: あとで一緒に謝ってください！
ヒロイン: ふふっ。……はい。デート、しましょう
[fx light off] [still off] [bg balcony_night]
[enter ネルコ center white_tuxedo blush]
ネルコ: や、やった……！　ボスと、でーと……！
[enter ヨリン right butler cold] [move ネルコ left]
ヨリン: お話は聞きました。その前に、バラの件です
ネルコ(tearful): ごめんなさいっ！
ヨリン: ……デートの計画なら、相談に乗ります。\n失敗されると、お嬢様が困りますので
ネルコ(surprised): ヨリン……！
ヨリン(grin): 授業料はバラ三本分、\n庭の草むしりで払ってください
ネルコ(grin): おう！　百本分でもむしる！
ヨリン: お嬢様。……本当に、よろしいのですね
ヒロイン: うん。ちゃんと恋をするところから、始めたいの
ヨリン(smile): 承知しました。では、この犬を、\n恋ができる程度には育てましょう
ネルコ(angry): 犬じゃねえ！\n……でも、よろしくお願いします！
=== 2
# Lv07Aa_30: the first date.
[bg park_day + petals] [music nelko] [shade on]
: 日曜日。丘の公園は、桜が満開だった。
[enter ネルコ center going_out troubled fadein]
ネルコ: えっと……「まず、ほめる」。\nボス、今日の服、すげえかわいい
ヒロイン: ありがとう。\n……ネルコくん、手のひらに何か書いてある？
ネルコ(surprised): 見ないで！　ヨリンのカンペ！
ヒロイン: ふふ。「歩く速さを合わせる」「ひとりでしゃべりすぎない」……
ネルコ(blush): ぜんぶバレた……
[se wind]
ネルコ(surprised): あっ、ボスの帽子！
[se steps] [fx jump center]
ネルコ(grin): とった！　……へへ。\nカンペには、書いてなかったけど
ヒロイン: いまのが、今日いちばんかっこよかったよ
ネルコ(blush): ……カンペより、ボスの顔見てた方がいいのかも
ヒロイン: うん。そのほうが、ずっといい
ネルコ(grin): じゃあ、ボス。あっちの屋台、いっしょに行こ
ヒロイン: うん。たこ焼き、半分こしようか
ネルコ(blush): ……半分こ、好き。\nボスとだと、いつも二倍うまいから
[shade off]
ネルコ(smile): じゃあ、カンペ洗う。\n次からは、俺のことばでしゃべる
=== 3
# Lv07Aa_60: what love is.
[bg riverbank_evening] [music tender]
: デートから何週間か経った夕方。\nいつもの河川敷。
[enter ネルコ center going_out normal fadein]
ネルコ: ボス。俺さ、やっとわかった気がする
ヒロイン: なにが？
ネルコ: ボスがモモセと笑ってると、うれしい。\nミカドと話してると、胸がちくちくする
ネルコ(troubled): ボスが疲れてると、メシよりボスが心配になる
ネルコ(blush): ごはんくれる人が好き、じゃなかった。\nボスが好きなんだ
[se heartbeat]
ヒロイン: ……ネルコくん
ネルコ(smile): 恋ってたぶん、これだろ？\n……ボス、当たってる？
ヒロイン: ……うん。当たってる。私も、たぶん同じ
ネルコ(surprised): …………ほんと？
ヒロイン: 本当。恩返しじゃなくて、ネルコくんが好き
[fx light on] [se sparkle]
ネルコ(tearful): ボス……！　やった、やった……！
[fx light off]
ネルコ(grin): じゃあもう一回、ちゃんとプロポーズしていい？
ヒロイン: それは……もう少し、とっておこう？
ネルコ(smile): わかった。とびっきりのやつ、用意しとく
=== 4
# Lv07Ab_0: she says yes, and the one being raised starts raising.
[bg balcony_night] [music tender]
[enter ネルコ center white_tuxedo surprised]
ヒロイン: ……はい。よろしくお願いします
ネルコ(surprised): …………え？
ヒロイン: だから、はい。結婚しよう、ネルコくん
[fx flash-white 2] [se fanfare] [music nelko] [fx jump center] [fx vibe]
ネルコ(tearful): う……うおおおおお！\nボスがいいって言ったあああ！
[se steps] [enter ヨリン right butler surprised fadein] [move ネルコ left]
ヨリン: 何事です、夜中に……
ネルコ(grin): ヨリン！　俺、ボスと結婚する！
ヨリン(surprised): ……………………は？
[fx shake long]
ヨリン(troubled): お嬢様、本気ですか。この犬と
ヒロイン: 本気だよ。\nだって、ネルコくんといると毎日楽しいもの
ヨリン(cold): ……はあ。式の手配は、\nしばらく待ってください。胃が痛いので
ヨリン: ……ネルコ。\nお嬢様を泣かせたら、わかっていますね
ネルコ(surprised): わ、わかってる！　泣かせない！　笑わせる！
ヨリン(smile): よろしい。……おめでとうございます、お嬢様
ネルコ(grin): よし、決めた！\n結婚したら、今度は俺がボスを育てる！
ヒロイン: 私を……育てる？
ネルコ(smile): ボスが俺を拾って、メシくれて、\n褒めてくれたみたいに。今度は俺の番！
[clear] [bg bedroom_night 1.0] [music night]
: その夜は胸がどきどきして、\nなかなか眠れなかった。
[fx eyes close] [fx veil black-in]
: ……それでも、いつのまにか眠っていたらしい。
[still cg_lv7ab fadein 0.8] [music daily] [se birds loop] [fx eyes open] [fx veil off]
: 次の朝。まぶしさで目を開けると、\n枕元にいい匂いが漂っていた。
ネルコ: おはよ、ボス！\n朝ごはん、ベッドまで持ってきた！
ヒロイン: わあ……\nオムレツに、ケチャップで何か描いてある
ネルコ: ハート！　……のつもり。\nボスの好きな、甘いほう！
ヒロイン: パジャマのまま、作ってくれたんだ
ネルコ: 犬の耳つきのやつ。ボスが買ってくれたから
[still off] [bg living_day 0.8]
: 朝ごはんのあと。居間に下りると、\nネルコくんが胸を張って待っていた。
[enter ネルコ center pajamas grin fadein]
ネルコ: 今日から「ボス育成計画」、スタートです！
ヒロイン: ネルコくん、敬語になってる
ネルコ(blush): 旦那さんっぽく、ちょっと背伸びしてみた
ヒロイン: いつものネルコくんでいいよ
ネルコ(smile): じゃあ、いつもの俺で、いっぱい甘やかす
ヒロイン: 甘やかされるの、ちょっと慣れてないかも
ネルコ(grin): だいじょーぶ！\nボスが俺にしてくれたこと、ぜんぶ覚えてるから
ネルコ(blush): ……今度は俺が、\nボスを世界一しあわせにする番だ
=== 5
# Lv07Ab_30: being spoiled is hard work.
[bg living_day] [music comical]
[enter ネルコ left pajamas grin]
ネルコ: ボス、お茶いる？　肩もむ？\nお昼寝する？　ひざ貸す？
ヒロイン: ちょ、ちょっと待って。私、まだ仕事の書類が
ネルコ(angry): だめ！　ボス、昨日も遅くまで起きてた！\n育成計画的に、アウト！
[enter ヨリン right butler cold]
ヨリン: ……お嬢様が、過保護に育てられている
ネルコ(smile): ヨリンの真似してるだけだぞ。\nボスが小さいころ、こうしてたんだろ
ヨリン(surprised): 誰から聞いたのですか
ヒロイン: 私が話したの。ヨリン、小さいころの私に、\n毎晩絵本を読んでくれたって
ヨリン(blush): ……余計なことを
ネルコ(grin): だから今夜は、俺がボスに絵本読む！
ヒロイン: 大人なんだけどな……
ネルコ(smile): 大人でも、甘やかされていいんだって。\nボスが俺に教えてくれた
ヒロイン: ……そっか。じゃあ、一冊だけね
ネルコ(grin): やった！　ヨリンも聞く？
ヨリン(cold): けっこうです。\n……ただ、扉は少し開けておいてください
ネルコ(smile): 聞く気まんまんじゃん
=== 6
# Lv07Ab_60: the carer falls asleep.
[bg living_night] [music night] [se clock loop]
: 夜。絵本を読むと言ったネルコくんは、\n三ページ目でソファに沈んだ。
[enter ネルコ center pajamas sleepy]
ネルコ: むにゃ……ボス……\nまだ寝ちゃだめ……おれが先に……
[fx sleep on]
: 私を寝かしつけるはずが、\n先に寝てしまったらしい。
ヒロイン: ……ふふ。お疲れさま、ネルコくん
ヒロイン: （毎朝早起きして、ごはん作って、\nずっと私のこと見てたもんね）
ヒロイン: 婚約してから、\n一度も私より先に寝なかったのにね
ネルコ(sleepy): ……ボスが寝るまで……見張り……
ヒロイン: （寝言まで、見張りなんだ）
[fx sleep off]
ヒロイン: 続きは、私が読んであげるね
[se paper]
ネルコ(sleepy): ……ん
: 小さな声で続きを読むと、\nネルコくんの口元が、少しだけゆるんだ。
ヒロイン: （育てる人と、育てられる人。\n……私たち、交代ばんこでいいのかも）
ネルコ(sleepy): ……ボス……すき……
ヒロイン: ……私も、好きだよ
ヒロイン: おやすみなさい
