# Lv.6A 犬にも衣装というけれど: ballroom lessons for the night at the 御門 house.
=== 0
[bg living_day] [music daily]
[enter ヨリン right butler normal fadein]
ヨリン: 夜会まで一週間。\n燕尾服の仮縫いと、ワルツの特訓をします
[enter ネルコ left tracksuit troubled fadein]
ネルコ: 燕尾服って、ヨリンが着てるしっぽ付きのやつ？
ヨリン: しっぽではなく、テールです。\nまずは着てみてください
[exit ネルコ] [se swish]
(pause 0.8)
[enter ネルコ left ballroom surprised silhouette-out 1.0] [se sparkle] [fx light on]
ネルコ: ……ど、どう？　ボス。変じゃない？
ヒロイン: …………
ネルコ(troubled): ボス？　なんか言って！　無言こわい！
ヒロイン: ごめん、びっくりして。……すごく、かっこいい
ネルコ(blush): かっこいい……！　ボスにまた言われた！
ヨリン: 犬にも衣装、とはよく言ったものです
ネルコ(angry): それ、ほめてる！？　けなしてる！？
ヨリン(grin): 両方です
[fx light off]
ヒロイン: 寝ぐせだけは、最後まで残ってるね
ネルコ(troubled): これ、どうやっても立つんだよ……
[music ball]
ヨリン: では、ワルツです。\n基本は「いち、に、さん」。お嬢様、お手を
: ヨリンに手を取られて、\n私は居間の真ん中でくるりと回った。
ネルコ(surprised): うわ……ヨリン、踊れんの！？
ヨリン: 執事のたしなみです。\nさあ、ネルコ。次はあなたの番です
[move ヨリン right] [move ネルコ center]
ネルコ(troubled): ボ、ボス。よろしくお願いします……
ヒロイン: 力を抜いて。私に合わせて
[se steps] [fx sway center]
ネルコ: いち、に、さん……いち、に……
[se hit] [fx shake short]
ヒロイン: いたっ
ネルコ(tearful): あああ、ボスの足ふんだ！\nごめん！　ほんとごめん！
ヒロイン: 大丈夫。もう一回、いこう
[se steps] [fx sway center]
ネルコ: いち、に、さん。いち、に、さん
ヨリン: 背筋。目線はお嬢様に。足元を見ない
ネルコ(blush): ボスを見てると、足がどっか行っちゃう
ヨリン(cold): 足は連れて帰ってきてください
[se hit] [fx shake short]
ネルコ(tearful): また踏んだ……
: 結局その日、私の足は十二回ふまれた。
[bg living_evening 1.0] [music tender] [move ネルコ left]
[face ネルコ sad]
ネルコ: ……ボス。俺、やっぱ向いてないかも
ヒロイン: 最初から踊れる人なんていないよ。\nヨリンだって、昔は下手だったもの
ヨリン(surprised): お嬢様、それは言わない約束です
ネルコ(surprised): えっ、ヨリンも！？
ヨリン(blush): ……十年ほど前の話です。\nお嬢様の足を、十三回ふみました
ネルコ(grin): 俺の勝ちじゃん！
ヨリン(cold): 少ない方が勝ちではありません
ネルコ(smile): よし、明日もやる。\n夜会までに、ボスの足を一回もふまない！
ヨリン(smile): ……その意気です。明日は朝六時から
ネルコ(troubled): 朝の六時！？　ワルツも朝なの！？
ヒロイン: 私も付き合うよ。\n足は、ちゃんと靴で守っておくね
=== 1
# Lv06A_30: the balcony at night.
[bg balcony_night] [music night]
: 夜。バルコニーから、\n小さく数を数える声が聞こえた。
[enter ネルコ center ballroom troubled fadein]
ネルコ: いち、に、さん……。あっ、ボス。見られてた
ヒロイン: ひとりで練習してたの？
ネルコ(blush): ヨリンがいると、緊張して足がもつれるから
ヒロイン: じゃあ、月の下で、もう一回踊ろうか
[fx light on]
: 音楽はない。でも、ネルコくんの数える声が、\nちょうどいい拍子だった。
ネルコ(surprised): ……あれ。いま、ふまなかった
ヒロイン: うん。ふまなかったね
ネルコ(smile): ボスと一緒だと、\nちょっとだけ上手くなる気がする
ヒロイン: ちょっとじゃないよ。ずいぶん上手になった
ネルコ(grin): ヨリンに言ったら、\n「まぐれです」って言われそう
ヒロイン: ふふ、言いそう。\nでも、ヨリンもちゃんと見てるよ
[fx light off]
ネルコ(blush): ……ボス。\n夜会の最初の一曲、俺と踊ってくれる？
ヒロイン: もちろん。予約しておくね
ネルコ(grin): よっしゃ！　予約されたっ！
=== 2
# Lv06A_60: the night at the 御門 house.
[bg ballroom_night + glitter] [music ball] [se crowd loop]
: 夜会の夜。御門家の大広間は、\nシャンデリアの光でまぶしかった。
[enter ミカド right white_suit smile fadein]
ミカド: ようこそ、ヒロイン嬢！\n今夜の最初の一曲は、もちろんこの私と……
[enter ネルコ left ballroom angry fadein]
ネルコ: 予約済みっす！　ボスの最初の一曲は、俺！
ミカド(surprised): なんだと！？　……ふん、よかろう。\nその踊り、見せてもらおう
[se applause]
: 曲が始まる。ネルコくんの手は少しふるえていたけれど、足取りはまっすぐだった。
[fx light on]
ネルコ: いち、に、さん。……ボス、笑ってる
ヒロイン: うん。楽しいから
ネルコ(smile): 俺も。すっげえ楽しい
[se applause] [fx light off]
ミカド(angry): くっ……見事だ。まさか一度も足をふまないとは
ネルコ(grin): 十二回ふんで、覚えたからな！
[enter ヨリン center butler smile]
ヨリン: 上出来です。\n……今夜だけは、犬にも衣装とは言いません
ネルコ(blush): ヨリン……！
ミカド(smile): ……ふん。今夜は譲ろう。だが次こそは、\n私が君の手を取るよ、ヒロイン嬢
ネルコ(angry): 次もないっす！
ヒロイン: ふふっ。……ネルコくん、最後まで、ありがとう
