# Lv.7B 有能執事と私の事情: the house needs money, and ヨリン quietly plans to leave for it.
=== 0
[bg living_night + rain] [music tension] [loop rain]
: 雨の夜。居間の天井から、ぽたり、ぽたりと水が落ちていた。
[enter ネルコ left tracksuit troubled] [enter ヨリン right butler normal]
ネルコ: ボス、バケツ三つ目！　屋根、穴だらけじゃね？
ヨリン: 修理の見積もりが届いています。……お嬢様、座ってお聞きください
[se paper]
ヒロイン: ……ゼロが、いっぱい
ヨリン: 館は古く、直すところばかりです。これまでは、なんとかやりくりしてきましたが
ネルコ(surprised): なんとかって、どうやって？
ヨリン(cold): 執事の腕の見せどころです。……それ以上は、お聞きにならないでください
[exit ヨリン fadeout]
[loop off] [bg hallway_night 0.8] [music night]
: その夜。ヨリンの部屋の前で、私は一通の手紙を拾った。
[se paper] [fx sepia on]
: 『御門家・執事長として迎えたい。給金は今の五倍を約束する　御門ミカド』
[fx sepia off]
ネルコ(sad): ……ヨリン、出ていく気なの？
ヒロイン: 修理代のために……？　ずっと、自分のお金で館を支えてくれてたんだ
[se thunder] [fx flash-white 1]
ネルコ(angry): ボス！　止めなきゃ！　ヨリンがいない館なんて、やだ！
[bg bedroom_night 0.8]
: 部屋に戻って、古い宝箱を開けた。底に、色あせた紙が一枚。
[se paper] [fx sepia on]
: 『なんでもいうこときくけん　よりん』。泣いていた幼い私に、ヨリンがくれたものだ。
[fx sepia off]
ヒロイン: （これを使えば、ヨリンはきっと、ここにいてくれる。……でも）
? 1 使う -> 1
? 0 使わない -> 4
=== 1
# Lv07Ba_0: she uses the ticket.
[bg yorin_room_night] [music tender] [se knock]
[enter ヨリン center butler surprised fadein]
ヨリン: お嬢様。こんな時間に……それは
ヒロイン: 『なんでもいうこときくけん』。いま、使います
ヨリン(troubled): ……ずいぶん古いものを。まだ持っていらしたのですね
ヒロイン: 命令です。ずっと、この館にいて。お金のことは、みんなで考えよう
[fx light on]
ヨリン(blush): …………かしこまりました。券を出されては、逆らえません
[fx light off]
[se door] [se steps]
[enter ネルコ left apprentice_butler angry fadein] [move ヨリン right]
ネルコ: 話は聞いた！　じゃあ俺が、ヨリンの分まで働く！
ヨリン: その服……私のおさがりですね
ネルコ(grin): 見習い執事服！　袖あまってるけど、やる気はあまってない！
ヨリン(cold): やる気は、あまるくらいでちょうどいいのですが
ヒロイン: ねえ、考えたの。館の一階を、週末だけのお茶会にしたらどうかな
ヒロイン: ヨリンの紅茶と、ネルコくんのお菓子。モモセにも手伝ってもらって
ヨリン(surprised): ……館を、ひらく
ネルコ(grin): いいじゃん！　俺、エプロン男子の腕、見せてやる！
[bg living_day 1.0] [music daily]
: 次の週末。私たちは、初めてのお茶会の練習をした。
[clear]
(pause 0.5)
[still cg_lv7ba fadein 0.8] [se tea]
: ならんで頭を下げる、執事と見習い執事。……ネルコくんのトレイだけ、少しかたむいた。
ネルコ: あっ
ヨリン: 失礼。……お客様の前では、こぼさないように
ネルコ: 見ないでキャッチした！？　すげえ！
ヒロイン: ふたりとも、息ぴったりだね
[still off] [bg living_day]
[enter ネルコ left apprentice_butler grin] [enter ヨリン right butler smile]
ネルコ: 息ぴったり、だって！　ヨリン、俺たち相棒じゃん
ヨリン: 相棒になるには、あと十年ほど修業が必要です
ネルコ(smile): 十年いるってことだよな！　ヨリンも、俺も！
ヨリン(blush): ……そういう意味では、ありません
=== 2
# Lv07Ba_30: the first tea party.
[bg living_day + petals] [music town] [se crowd loop]
: 週末の午後。ベルモーラ館の居間は、町の人でいっぱいになった。
[enter モモセ center cafe smile fadein]
モモセ: ヒロイン、大成功じゃん！　予約、来月まで埋まったよ
[enter ネルコ left apprentice_butler grin] [enter ヨリン right butler normal]
ネルコ: いらっしゃいませ、お嬢様！　……あっ、お客さん全員お嬢様って呼んでいいんだっけ
ヨリン: 男性のお客様は、旦那様です
子どもたち: 執事のおにいちゃん、もう一回あの手品やって！
[se sparkle]
ヨリン(smile): 手品ではなく、ナプキンの折り方です。……はい、白鳥
子どもたち: すごーい！
ネルコ(troubled): ヨリン、子どもにまで人気……
モモセ: ネルコくんのスコーンも、売り切れだよ
ネルコ(grin): まじ！？　ボス、聞いた！？
ヒロイン: 聞いた。屋根の修理、本当にできそうだね
=== 3
# Lv07Ba_60: who is the heroine's favourite?
[bg living_evening] [music comical]
: お茶会のあと。片付けをしながら、ネルコくんがぼそりと言った。
[enter ネルコ left apprentice_butler angry] [enter ヨリン right butler normal]
ネルコ: ……ボス、今日ヨリンのこと、三回「さすが」って言った
ヨリン: 四回です
ネルコ(angry): 数えてんのかよ！
ヒロイン: ネルコくんのスコーンも、すごくおいしかったよ？
ネルコ(troubled): それは一回しか言ってない
ヨリン(grin): 人気者は、つらいですね
ネルコ(tearful): くっそー！　ボス、俺にもさすがって言って！
ヒロイン: さすが、ネルコくん
ネルコ(blush): ……へへ
ヨリン(cold): ちょろいですね
ネルコ(angry): うるせえ！　ヨリンだって、ボスに褒められると耳赤くなるくせに！
ヨリン(blush): な……っ
[fx jump right]
ヒロイン: ふふっ。ふたりとも、大好きだよ
=== 4
# Lv07Bb_0: she keeps the ticket and asks in her own words.
[bg yorin_room_night] [music tender] [se knock]
[enter ヨリン center casual surprised fadein]
ヨリン: お嬢様。……私服で失礼しました。何か
ヒロイン: ヨリン、これ覚えてる？
[se paper]
ヨリン(troubled): ……『なんでもいうこときくけん』。まだ、お持ちだったのですね
ヒロイン: これは使わない。命令で引き止めたくないの
ヒロイン: だから、私のことばで聞くね。どうして、出ていこうとしてるの？
ヨリン(sad): ……手紙をご覧になったのですね
ヨリン: この館は、お嬢様が一番笑っていられる場所です。失くしたくない
ヨリン: 御門家で五年働けば、屋根も壁も直せます。それだけのことです
ヒロイン: それだけじゃないよ。ヨリンがいなかったら、ここで笑えない
[fx light on]
ヨリン(surprised): …………
ヒロイン: お金のことは、いっしょに考えよう。だから、行かないで
[clear]
(pause 0.6)
[still cg_lv7bb fadein 0.8] [fx light off]
: ヨリンは、私の手から小さな券を受け取って、灯りの下でじっと見つめた。
ヨリン: ……この券を書いた日のこと、覚えています
ヨリン: 泣きやまない小さなお嬢様に、何でもするから笑ってくださいと
ヨリン: 命令されたら、従うつもりでした。でも、お嬢様は命令しなかった
ヨリン: ……ずるい方ですね。それでは、私が自分で決めるしかない
[still off] [bg yorin_room_night]
[enter ヨリン center casual smile]
ヨリン: 御門家のお話は、お断りします。私は、ここにいたいので
ヒロイン: ……よかった
ヨリン(blush): 券は、私が預かっておきます。お嬢様には、もう必要ないでしょう
=== 5
# Lv07Bb_30: ヨリン on his day off.
[bg street_evening] [music town]
: 次の日曜日。ヨリンが、私服のまま商店街を歩いていた。
[enter ヨリン center casual normal fadein]
ヨリン: 屋根の材料を見に来ました。職人に頼むより、半分は自分で直せます
ヒロイン: ヨリン、屋根まで直せるの？
ヨリン(grin): 執事ですから
[enter モモセ right cafe surprised fadein] [move ヨリン left]
モモセ: えっ、ヨリンさん！？　私服、はじめて見た！　デート！？
ヨリン(cold): 買い出しです
モモセ(smile): はいはい。ヒロインの荷物、ぜんぶ持ってあげてるのに？
ヨリン(blush): ……荷物持ちは、執事の仕事です
[exit モモセ fadeout]
ヒロイン: 今日くらい、執事はお休みでいいよ
ヨリン(troubled): お休みの過ごし方が、わからないのです。十年以上、休んでいないので
ヒロイン: じゃあ、教えてあげる。まずは、コロッケを買い食いします
ヨリン(smile): ……行儀が悪い。ですが、お嬢様のご命令なら
=== 6
# Lv07Bb_60: the butler wants to be praised too.
[bg living_night] [music night]
[enter ネルコ left tracksuit grin] [enter ヨリン right butler normal]
ネルコ: ボス、見て！　今日、庭の雨どい直した！　褒めて！
ヒロイン: えらいね、ネルコくん。ありがとう
ネルコ(blush): へへー！
ヨリン(cold): …………
ネルコ(surprised): ヨリン、なんか顔こわいぞ
ヨリン: 元からです
[exit ネルコ fadeout]
ネルコ: 風呂いってきまーす！
[move ヨリン center]
ヨリン: ……お嬢様。屋根の北側、本日すべて直しました
ヒロイン: えっ、ひとりで？　すごい、ヨリン。ありがとう
ヨリン(blush): ……いえ。ネルコばかり褒められるのは、少々、面白くなかったもので
ヒロイン: ヨリン、もしかして、やきもち？
ヨリン(troubled): 執事がやきもちなど……焼いては、いけませんか
ヒロイン: ……ううん。うれしい
