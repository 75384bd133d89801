# Lv.5 とりあえずカップルコーデ: to keep ミカド at bay, the heroine shows up in matching clothes.
=== 0
[bg living_day] [music daily] [se phone]
ヒロイン: ……また、ミカドくんから。\n「今週末、二人きりで食事を」だって
[enter ヨリン right butler cold fadein]
ヨリン: これで今週七通目です。\nそろそろ迷惑メールに分類しましょう
[enter ネルコ left tracksuit angry fadein]
ネルコ: あいつ、しつこい！\nボス、俺が追い返してこようか！？
[se bell]
[enter モモセ center cafe smile fadein]
モモセ: おじゃまー。話は聞いた。いい作戦があるよ
モモセ: 「もう決まった相手がいます」って見せつければいいの。おそろいの服でね
ヒロイン: おそろい……？
モモセ: カップルコーデ！\nとりあえず、それっぽく見えれば勝ちよ
ネルコ(surprised): かっぷる……こーで……
ヨリン: 作戦としては、悪くありませんね
ネルコ(troubled): ボス、かっぷるってなに？　おいしいやつ？
モモセ(smile): 恋人同士ってこと。ヒロインの「恋人のふり」をする人が要るの
ネルコ(surprised): こ、こいびと……！
ヨリン(cold): 「ふり」です。\n大事なところを聞き逃さないでください
[clear] [bg mall_day 1.0] [music town] [se crowd loop]
: というわけで、\n三人でショッピングモールにやってきた。
[enter ネルコ left going_out grin fadein] [enter ヨリン right casual normal fadein]
ネルコ: 見て見て！　ボスが選んでくれたカーディガン！\n俺、大人っぽい？
ヒロイン: うん、すごくいい。\nヨリンの私服も、久しぶりに見た
ヨリン: 燕尾服でモールを歩くと、\n店員と間違えられますので
ネルコ(grin): あっ、ボス！　あれ撮ろう、あの写真の箱！
[exit ネルコ] [exit ヨリン]
[se shutter] [fx flash-white 1]
(pause 0.6)
[still cg_lv5 fadein 0.6] [se shutter] [fx flash-white 1] [music nelko]
: 小さな写真の箱に、\n三人でぎゅうぎゅうに入った。
ネルコ: ボス、もっとこっち！　ヨリン、顔こわい！
ヨリン: 押さないでください。眼鏡が……
[se shutter] [fx flash-white 3]
: できあがった写真の中で、\nヨリンがほんの少しだけ笑っていた。
[still off] [bg mall_day]
[enter ネルコ left going_out smile] [enter ヨリン right casual normal]
ヨリン: さて。肝心のおそろいですが、\n相手役はどちらにしますか
ネルコ(grin): 俺！　ボスとおそろい、着たい！
ヨリン(cold): ミカド様を納得させるには、\n落ち着いた大人が適任かと
ネルコ(angry): 俺だって落ち着いてる！\n……いま、ちょっと跳ねてるけど！
ヒロイン: （どっちとおそろいにしよう……？）
? 1 ネルコとおそろいにする -> 1
? 0 ヨリンとおそろいにする -> 2
=== 1
[bg mall_day] [music nelko]
[enter ネルコ center going_out blush]
ヒロイン: ネルコくん、いっしょに選ぼう
ネルコ(surprised): ほんと！？　……やった！
[se swish]
: 選んだのは、\nライム色と桃色のおそろいのパーカー。
ネルコ(grin): ボスが桃色で、俺がライム色！\nならぶと、なんか強そう！
ヒロイン: ふふ、カップルというより、戦隊ヒーローみたい
ネルコ(angry): 戦隊でもいい！　ボスを守るヒーローだし！
ネルコ(blush): ……でも、ボスとおそろいって、すげえうれしい
ヒロイン: ……私も、ちょっとうれしいよ
-> 3
=== 2
[bg mall_day] [music yorin]
[enter ヨリン center casual normal]
ヒロイン: ヨリン、お願いしていい？
ヨリン(surprised): ……私、ですか。承知しました
[se swish]
: ヨリンが選んだのは、\n紺色のニットと、同じ色のマフラー。
ヨリン: 目立たず、品よく、隣に立って自然なもの。\nこれが大人のおそろいです
ヒロイン: ヨリン、選ぶの早かったね。前から考えてたの？
ヨリン(troubled): ……執事として、\nあらゆる事態に備えているだけです
ヒロイン: 本当だ。\nならぶと、ちゃんと恋人みたいに見えるね
ヨリン(blush): ……お嬢様。\nそういうことは、小声でおっしゃってください
-> 3
=== 3
[bg mall_day] [music mikado] [se fanfare]
[enter ミカド center white_suit smile fadein]
ミカド: ヒロイン嬢！\nこんなところで会うとは、やはり運命……
[face ミカド surprised] [fx shake short]
ミカド: ……なっ、おそろいだと！？
[enter ネルコ left going_out grin] [enter ヨリン right casual cold]
ネルコ: そういうこと！\nボスには、もう俺たちがいるから！
ミカド(angry): くっ……今日のところは引こう。\nだが、勝負はまだこれからだ！
[exit ミカド fadeout]
ヨリン: ……追い返しましたね。作戦成功です
ネルコ(grin): やったな、ボス！　おそろい、最強！
=== 4
# Lv05_30: the day after.
[bg living_day] [music comical]
[enter ネルコ left going_out grin]
ネルコ: ボス！　今日もおでかけの服で、どっか行こ！
ヒロイン: 今日は家でお掃除の日だよ？
ネルコ(smile): じゃあ家の中でも、この服でいる！
[enter ヨリン right butler cold]
ヨリン: 作戦は昨日で終わりました。\nカーディガンで雑巾がけはしないように
ネルコ(troubled): えー……。じゃあ、この服いつ着るの
ヒロイン: また、お出かけするときに着よう。ね？
ネルコ(blush): ……約束だぞ。\nボスと出かけるときだけの、特別な服な
ヨリン: その約束、私の手帳にも書いておきます
ネルコ(surprised): なんでヨリンが書くの！？
ヨリン(grin): 忘れっぽい見習いのためです
ネルコ(angry): 忘れねえし！
ヒロイン: ふたりとも、昨日はありがとう。\n写真、部屋に飾ったよ
ネルコ(blush): 俺も！　枕の下に入れて寝た！
ヨリン(blush): ……私も、手帳にはさんであります
ネルコ(surprised): ヨリンも大事にしてんじゃん！
=== 5
# Lv05_60: the invitation.
[bg hall_day] [music tension] [se chime]
: 数日後。玄関に、金色の封筒が届いた。
[enter ヨリン right butler normal]
[se paper]
ヨリン: 御門家からです。\n……「御門家の夜会」の招待状ですね
ヒロイン: 夜会？　ダンスパーティーのこと？
ヨリン: ええ。ミカド様は、\nそこで決着をつけるおつもりのようです
[enter ネルコ left tracksuit angry fadein]
ネルコ: 決着！？　よっしゃ、受けて立つ！
ヨリン(cold): 受けて立つ前に、あなたはワルツが踊れますか
ネルコ(troubled): わるつ……？　それ、必殺技？
ヨリン: 踊りです。三拍子の
[se paper]
ヒロイン: 封筒にもう一枚。\n……「返事は館まで迎えに行く」だって
ネルコ(angry): 迎えに来なくていいって、前も言ったのに！
ヨリン: お嬢様。お気が進まなければ、\nお断りすることもできますが
ヒロイン: ……少し、考えさせて。どうするにしても、\nみんながいてくれるなら心強いよ
ネルコ(grin): 俺、なんでも準備する！\nわるつでも、必殺技でも！
ヨリン(cold): 必殺技は要りません。\n……どちらになさっても、準備はお任せを
ヒロイン: ふふっ。ありがとう、ふたりとも
