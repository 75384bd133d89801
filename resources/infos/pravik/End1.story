# エンド1 恋愛結婚のススメ: a year after the rain, ネルコ proposes again, in love this time.
=== 0
[bg garden_morning] [music daily] [se birds loop] [shade on]
: あの雨の夜から、一年が過ぎた。
: ネルコくんは今、喫茶モモの厨房と、\nベルモーラ館の庭を行ったり来たりしている。
[enter ネルコ left going_out grin fadein]
ネルコ: ボス、おはよ！\n今日の朝メシ、俺が焼いたパン！
ヒロイン: いいにおい。すっかりパン屋さんだね
ネルコ(smile): モモセに「もう一人前」って言われた！\n給料も、ちょっと上がった
[enter ヨリン right butler normal fadein]
ヨリン: お嬢様。\n本日の午後は、予定を空けておいてください
ヒロイン: 何かあるの？
ヨリン: 私からは申し上げられません。……そこの犬が、\n三か月前から準備していたことです
ネルコ(surprised): ヨリン！　言っちゃだめって言ったじゃん！
ヨリン(grin): 何も言っていません。三か月、としか
[fx jump left] [anim ネルコ shake-on]
ネルコ(angry): それが一番だめなやつ！
[shade off] [clear] [bg chapel_day + petals 1.2] [music tender]
: 午後。案内されたのは、庭のバラに囲まれた、\n小さな白いチャペルだった。
[enter ネルコ center white_tuxedo blush silhouette-out 1.0]
ネルコ: ……来てくれて、ありがと
ヒロイン: ネルコくん、そのタキシード
ネルコ(smile): モップにプロポーズした日のやつ。\nちゃんとクリーニングした
ヒロイン: ふふ。覚えてる
ネルコ: ボスに「恋してからにしよう」って言われて、\nいっぱい考えた
ネルコ: デートして、けんかして、仲直りして。\nボスが笑うと、うれしくて
ネルコ(troubled): ボスが泣くと、俺まで苦しくて。\n……これが恋なんだなって、毎日わかった
[se heartbeat]
ネルコ(blush): だから、今度は恩返しじゃない。\nボスが好きだから、言う
ネルコ: 俺と、結婚してください
[fx light on] [se sparkle]
ヒロイン: ……はい。喜んで
ネルコ(tearful): …………っ
ネルコ(grin): あの日から、ちゃんと待った。\nちゃんと恋した。……だからさ、ボス
ネルコ(smile): ちゃんとご褒美くれるよな
ヒロイン: ご褒美？
ネルコ(blush): 名前。「くん」なしで、呼んでほしい
ヒロイン: ……ネルコ。大好きだよ
[fx flash-white 2]
ネルコ(tearful): う……うわああ、今の録音しとけばよかった！
[fx light off]
[se door] [enter ヨリン right butler smile fadein] [move ネルコ left]
ヨリン: おめでとうございます。\n扉の外で、全員聞いておりました
ネルコ(surprised): 全員！？
[se applause] [enter モモセ center cafe smile fadein]
モモセ: 聞いてたよー！　ヒロイン、\nおめでとう！　泣いちゃった
[exit モモセ] [enter ミカド center white_suit angry fadein]
ミカド: くっ……負けだ！　完敗だ！\nだが祝福はさせてもらおう、盛大にな！
[se fanfare] [fx shake short]
ミカド: 式の花は、すべて御門家から贈ろう。\n……末長くお幸せに、ヒロイン嬢
[exit ミカド silhouette-fadeout 1.0]
ヒロイン: ミカドくん……ありがとう
[clear] [fade to-black 1.0]
(pause 1.2)
[still cg_end1] [music end1] [se applause] [fade from-black 1.2]
: 次の春。\nバラのチャペルで、ささやかな式を挙げた。
ネルコ: ボス、じゃなかった。\n……奥さん！　なんか照れる！
ヒロイン: 私も。これからは、ふたりで育っていこうね
ネルコ: おう！　一生かけて、恋しつづけるからな！
: 雨の夜に拾った青年は、\n恋を覚えて、私の旦那さまになった。
: ――恋愛結婚のススメ。\nそれは、あきらめずに恋を育てること。
