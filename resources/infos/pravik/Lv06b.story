# Lv.6B 白帯スタートです: ネルコ sees how strong ヨリン is and joins the 桃瀬 dojo.
=== 0
[bg street_evening] [music town] [se crowd]
: 夜会を断った帰り道。\n商店街は夕方のにぎわいだった。
[enter ネルコ left tracksuit smile] [enter ヨリン right butler normal]
ネルコ: 夜会、行かなくてよかったの？　ボス
ヒロイン: うん。ミカドくんと踊るより、\nみんなでコロッケ食べる方がいいもの
[music tension] [se steps] [fx shake medium] [fx flash-red 2]
: そのとき、黒い影が私の横を走り抜けた。\n手の中のバッグが、消えている。
ヒロイン: あっ、バッグ！
ネルコ(surprised): ど、泥棒！？
[se swish] [fx jump right]
ヨリン(cold): お待ちなさい
[se thud] [fx shake long] [fx flash-white 1]
: 一瞬だった。ヨリンは泥棒の腕を取り、\nくるりと地面に転がしていた。
[face ネルコ surprised]
ネルコ: …………えっ。いま、なにした？
ヨリン: 少しばかり、投げただけです。お嬢様、お怪我は
ヒロイン: 大丈夫。ありがとう、ヨリン
[music tender]
[face ネルコ sad]
ネルコ: ……俺、ボスの隣にいたのに、\nなんにもできなかった
ヒロイン: ネルコくん……
ネルコ(angry): ヨリン！　俺にも、いまの教えて！\nボスを守れるようになりたい！
ヨリン: 私が教えるより、ふさわしい場所があります
[bg dojo_day 1.0] [music dojo]
: 翌日。連れてこられたのは、\nモモセの家の道場だった。
[enter モモセ center gi smile fadein] [move ネルコ left] [move ヨリン right]
モモセ: 桃瀬道場へようこそ！\n入門希望って、ネルコくんのこと？
ネルコ(surprised): モモセ！？　なんで道着！？
モモセ(smile): ここ、うちのじいちゃんの道場なの。私は師範代
モモセ: で、こっちのヨリンさんは、\n十年前の大会の優勝者
ネルコ(surprised): ヨリンが！？　執事なのに！？
ヨリン: 執事だから、です。\nお嬢様をお守りするのも仕事ですので
ネルコ(troubled): ……ずっと、ボスのこと守ってたんだ
ヨリン: お嬢様が小さいころから。それが私の仕事です
ネルコ(angry): じゃあ、俺も仕事にする！\nボスを守るの、ヨリンだけにやらせない！
モモセ(surprised): おっ、言うね
[exit ネルコ] [se swish]
(pause 0.8)
[enter ネルコ left martial_arts grin silhouette-out 0.8]
ネルコ: 道着、着てきた！　どう？　強そう？
ヒロイン: 強そう。\n……でもネルコくん、帯が蝶々結びになってる
ネルコ(troubled): えっ、これダメなの！？
モモセ: かわいいけどダメ。はい、白帯はこう結ぶの
: こうして、ネルコくんの白帯生活が始まった。
[se whistle]
師範: まずは受け身から！\n転ぶことを覚えた者が、強くなる！
師範: ふむ、見習い殿。\nよい目をしておる。まっすぐな目だ
ネルコ(surprised): 俺の目、ほめられた！？
[se thud] [fx shake short] [fx jump left]
ネルコ(tearful): いってえ！　……でも、転び方ならまかせて！\n館の廊下で毎日転んでる！
ヨリン: そこは誇るところではありません
ネルコ(grin): 白帯からスタートだ！\nいつかヨリンより強くなってやる！
ヨリン(grin): 楽しみにしております。百年ほど
ヒロイン: ネルコくん、がんばって。\n帰りにコロッケ、買ってあげる
ネルコ(grin): コロッケ！　白帯、百倍がんばれる！
=== 1
# Lv06B_30: the lunch box.
[bg dojo_day] [music daily]
: お昼どき。\n私はお弁当を持って、道場をのぞいた。
[enter ネルコ center martial_arts sleepy]
ネルコ: ボス……\n腕が、上がらない……おにぎりが、持てない……
ヒロイン: がんばってるね。はい、あーん……は、\nちょっと恥ずかしいから、自分でね
ネルコ(surprised): いま、あーんって言いかけた！？
[enter モモセ right gi smile] [move ネルコ left]
モモセ: ひゅー。道場でいちゃつかないでくださーい
ネルコ(blush): い、いちゃついてねえし！
モモセ: ネルコくん、朝から二百回受け身とったんだよ。\n根性はあるね
ヒロイン: 二百回！？
ネルコ(grin): 一回転ぶたびに、\nボスの顔を思い出したら平気だった
モモセ: のろけてる……
ネルコ(smile): ボスのおにぎり食ったら、あと百回いける！
ヒロイン: 無理はしないでね。\n……でも、ちょっとかっこいいよ
ネルコ(blush): ……あと二百回いける
モモセ(smile): はいはい、ごちそうさま。ヒロイン、おにぎり私にもちょうだい
ヒロイン: もちろん。モモセの分もあるよ
=== 2
# Lv06B_60: the demonstration match.
[bg dojo_day] [music dojo] [se crowd]
: 月に一度の道場の発表会。\n最後は、ネルコくんとヨリンの模範試合だった。
[enter ネルコ left martial_arts angry] [enter ヨリン right butler normal]
ネルコ: ヨリン、燕尾服のままでいいのかよ！
ヨリン: 執事は、いつでもこの姿で戦います。どうぞ
[se whistle]
[se steps] [fx sway left]
ネルコ: うおおおお！
[se swish] [fx jump right] [se thud] [fx shake long]
: ……三秒だった。\nネルコくんは、見事に畳の上へ転がっていた。
ネルコ(tearful): ……くっそー、なんも見えなかった
ヨリン: ですが、受け身はきれいでした。\n頭も打っていない。よく練習しましたね
ネルコ(surprised): ……ヨリンが、また褒めた
[se applause]
ヒロイン: ネルコくん、最後まで目をそらさなかった。\nかっこよかったよ
ネルコ(blush): ……へへ。負けたのに、なんかうれしい
ヨリン(smile): 白帯にしては、上出来です
[enter モモセ center gi smile fadein]
ネルコ(grin): 次は三秒じゃなくて、五秒もたせる！
ヨリン: 目標が低すぎます
モモセ: でも、その調子なら黄帯もすぐだよ
ネルコ(smile): ボス、黄帯とったら、いちばんに見せるからな！
