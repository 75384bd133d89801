# Lv.4 噂のエプロン男子: ネルコ helps at モモセ's café and becomes the talk of the street.
=== 0
[bg cafe_day] [music town] [se bell]
: 週末。私はネルコくんを連れて、商店街の喫茶モモをたずねた。
[enter モモセ right cafe smile fadein]
モモセ: ヒロイン、いらっしゃい！　で、その子が噂の拾いもの？
[enter ネルコ left tracksuit grin fadein]
ネルコ: ネルコっす！　ボスの親友は、俺の親友！　よろしく！
モモセ(surprised): 声でかっ！　……でも、いい子そうじゃん
ヒロイン: モモセ、今日はお客さん少ないね
モモセ(angry): それがさあ、バイトの子が急に休んじゃって。てんてこまいなの
ネルコ(grin): じゃあ俺、手伝う！　皿洗い、ヨリンに鍛えられてるし！
モモセ(smile): ほんと！？　じゃあ、これ着て
[se swish]
: モモセが投げたのは、桃のマークのついた茶色いエプロンだった。
[exit ネルコ]
(pause 0.6)
[enter ネルコ left apron smile silhouette-out 0.6] [se sparkle]
ネルコ: どう？　ボス。俺、お店の人っぽい？
ヒロイン: うん、似合ってる。すっかり店員さんだね
モモセ(surprised): ……ちょっと待って。これ、化けたわ
[se bell] [se crowd]
: その日の午後。喫茶モモには、なぜか女の子のお客さんが次々とやってきた。
お客さん: すみません、エプロンの店員さんに、注文いいですか？
ネルコ(grin): はーい！　ご注文、よろこんでーっ！
お客さん: きゃーっ、笑った！　かわいい！
モモセ(smile): 売り上げ、いつもの三倍なんだけど。ネルコくん、うちの子にならない？
ネルコ(troubled): えっ。俺、ボスの子だから無理っす
ヒロイン: （ボスの子……？）
モモセ: ヒロイン、あんたすごいの拾ったね
[se phone]
ヒロイン: あ、ヨリンから。「お昼の手伝いが必要なら、すぐに参ります」だって
ネルコ(angry): いらない！　俺ひとりでできるって！
モモセ: どうする、ヒロイン？　ネルコくんに任せる？　それとも執事さんを呼ぶ？
? 1 ネルコに任せる -> 1
? 0 ヨリンを呼ぶ -> 2
=== 1
[bg cafe_day] [music nelko]
[enter ネルコ left apron grin] [enter モモセ right cafe smile]
ネルコ: よっしゃ！　ボス、見てて。まかないオムライス、作る！
[se sizzle loop]
モモセ: フライパンさばき、いいじゃん
ネルコ(smile): ヨリンに三十回やり直しさせられたからな
[se pop]
ネルコ(grin): できた！　ボスの分は、ケチャップでボスの顔描いた！
ヒロイン: ……この、丸に棒が三本のは？
ネルコ(blush): ボスの笑った顔。……似てない？
ヒロイン: ふふ。そっくり。いただきます
-> 3
=== 2
[bg cafe_day] [music yorin] [se bell]
[enter ヨリン right butler normal fadein] [enter ネルコ left apron angry]
ヨリン: お呼びと伺いました。カウンターを拝借します
ネルコ: ちょっ、俺の持ち場！
[se tea]
: ヨリンがミルクを注ぐと、カップの上に、見事な猫の絵が浮かんだ。
お客さん: すごーい！　執事さん、本物！？
ヨリン(smile): 本物です。お嬢様の分は、こちらに
ヒロイン: わあ、ウサギだ。かわいい
ネルコ(troubled): ……ずるい。俺もそれ、できるようになりたい
ヨリン: では今夜から、練習です
-> 3
=== 3
[bg street_evening] [music town]
[enter ネルコ left apron smile] [enter モモセ right cafe smile]
: 夕方。喫茶モモの前には、まだ行列ができていた。
モモセ: 明日には、商店街じゅうの噂になってるよ。「喫茶モモのエプロン男子」ってね
ネルコ(grin): 俺、噂の男！？　へへっ、かっこいい！
ヒロイン: そのエプロン、今日のお礼にもらっていい？
モモセ: もちろん。また貸してね、看板犬くん
=== 4
# Lv04_30: cooking at home.
[bg kitchen_day] [music comical]
[enter ネルコ center apron grin fadein]
ネルコ: ボス！　今日の晩メシ、俺が作る！　エプロンもあるし！
ヒロイン: わあ、楽しみ。何を作るの？
ネルコ(smile): カレー！　喫茶モモで、玉ねぎの切り方教わった
[se sizzle loop]
: 台所から、いいにおいがしてきた。……と思ったのは、最初の五分だけだった。
[se crash] [fx shake medium] [fx flash-black 2]
ネルコ(surprised): うわっ、鍋がふいた！　火、火！
[enter ヨリン right butler cold] [move ネルコ left]
ヨリン: 火を止めて、ふたを開けない。落ち着きなさい
ネルコ(tearful): ボスのカレー、まっ黒になった……
ヒロイン: 底の方だけだよ。上はちゃんとカレーだもん。いただきます
ネルコ(surprised): ……食べてくれんの？
ヒロイン: うん。ちょっと苦いけど、おいしい
ヨリン: 焦げの部分は私がいただきます。……次は、弱火で
ネルコ(blush): ふたりとも……。俺、次は絶対うまく作る
=== 5
# Lv04_60: the rumour reaches ミカド.
[bg cafe_day] [music town] [se bell]
[enter ネルコ left apron smile] [enter モモセ right cafe normal]
ネルコ: いらっしゃいま……せ？
[music mikado] [se fanfare] [fx flash-white 1]
[enter ミカド center white_suit smile fadein]
ミカド: ここが噂の店か！　エプロン男子とやらは……君だな！
ネルコ(surprised): だ、だれ！？　キラキラしてる！
モモセ(angry): 御門グループの、御曹司。店の前に長い車止めないでよね
ミカド: 私は御門ミカド。そして……おや
[face ミカド surprised]
ミカド: ヒロイン嬢！　こんな下町で会えるとは、運命だね
ヒロイン: ミカドくん……。小学校の同級生なの。昔からこの調子で
ミカド(smile): 言ったはずだよ。いつか必ず君を迎えに行くと
[fx jump left]
ネルコ(angry): ボスは迎えに来なくていい！　ボスの家はベルモーラ館だ！
ミカド: ほう、君は館の……犬かい？
ネルコ(angry): 見習いだ！
ミカド(smile): ふふ、面白い。では、またすぐに会おう、ヒロイン嬢
[exit ミカド fadeout]
モモセ: ……ヒロイン。あれ、本気だよ。気をつけな
