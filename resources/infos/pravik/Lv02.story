# Lv.2 ベルモーラ館の新入り: ネルコ's first days as the house's newest hand.
=== 0
# Lv02_0: the bath.
[bg hall_day] [music daily]
[enter ヨリン right butler cold fadein]
ヨリン: 本日から見習いの仕事を始めます。\n……が、その前に
[enter ネルコ left ragged grin fadein]
ネルコ: なになに？　床みがき？\n窓ふき？　なんでもやるっす！
ヨリン: 風呂です
ネルコ(surprised): ……え
ヨリン: あの雨の夜から、まだ一度も湯船に入っていませんね。少々、におうのです
ネルコ(troubled): におってない！\n……におってない、よな？　ボス？
ヒロイン: ……えっと。お湯、もうわいてるよ
[music comical]
ネルコ(tearful): ボスまで！？　やだ！\n風呂はやだ！　水がこわい！
[exit ネルコ fadeout 0.3] [se steps]
ネルコ: 逃げるっ！
ヨリン(cold): 逃がしません
[exit ヨリン fadeout 0.3] [se steps]
: こうして、\n館じゅうを使った追いかけっこが始まった。
[bg kitchen_day 0.8] [se crash] [fx shake short]
: 台所で、鍋が落ちる音。
[bg garden_morning 0.8] [se thud] [fx shake medium]
: 庭で、物干しざおが倒れる音。
[bg living_day 0.8]
[enter ネルコ center ragged surprised]
ネルコ: ボス、かくまって！\nソファの後ろ、空いてる！？
ヒロイン: ネルコくん、ちょっとだけがまんしよう？\nあったかいお風呂、気持ちいいよ
ネルコ(troubled): ……ボスがそう言うなら、ちょっとだけ
[enter ヨリン right butler grin]
ヨリン: 確保しました
[fx jump center]
ネルコ(tearful): ぎゃーっ！
[clear] [se splash] [fade to-white 0.8]
(pause 1.2)
[still cg_lv2] [music nelko] [se pop] [fade from-white 0.8]
: 三十分後。湯気の向こうで、\nネルコくんが頭をぶるぶると振っていた。
ヨリン: ……私の燕尾服にまで、\nしぶきが飛んでいるのですが
ネルコ: だって、ぶるぶるしないと乾かないじゃん！
ヒロイン: ふふっ。犬みたい
[still off] [bg living_day]
[enter ネルコ left ragged smile fadein] [enter ヨリン right butler normal]
ネルコ: どう？　ボス。俺、ぴかぴか？
ヒロイン: うん。髪、ふわふわになったね。\nとっても似合ってる
ネルコ(blush): へへ……ふわふわって言われた
ヨリン: パーカーも洗っておきました。\nひじの穴は、お嬢様が繕ってくださいましたよ
ネルコ(surprised): ボスが！？　ボス、裁縫もできんの？
ヒロイン: 少しだけね。ほら、ライム色の糸にしてみたの
ネルコ(tearful): ……一生着る。絶対、脱がない
ヨリン(cold): 洗濯のときは脱いでください
ヨリン: さて。清潔になったところで、\nようやく仕事の話ができますね
ヨリン: 仕事は三つ。皿洗い、洗濯物たたみ、玄関番です
ネルコ(troubled): げんかんばん……？　門の前で、ほえるやつ？
ヨリン(cold): ほえません。お客様をお迎えするのです
ヒロイン: 笑顔で「いらっしゃいませ」って\n言えば大丈夫だよ
[fx jump left]
ネルコ(grin): 笑顔ならまかせて！　ボス、見てて。\n……いらっしゃいませっ！
ヨリン: 歯ぐきまで見えています。半分でけっこうです
ネルコ(smile): 半分……。いらっしゃい、ませ
ヒロイン: うん、いい感じ
ネルコ(grin): おう！　ベルモーラ館の新入り、ネルコ！\nなんでもやるっす！
: ぴかぴかの新入りは、\nその日のうちに三回、廊下で転んだ。
=== 1
# Lv02_30: the doorbell.
[bg hall_day] [music daily] [se chime]
[enter ネルコ center ragged surprised]
ネルコ: ボス！\nいまの「ピンポーン」って何！？　敵！？
ヒロイン: お客さんだよ。ネルコくん、出てみる？
ネルコ(grin): 俺の出番！　まかせて！
[se door] [exit ネルコ fadeout]
ネルコ: いらっしゃいませーっ！！\nようこそベルモーラ館へーっ！！
[fx shake short]
: 玄関から、郵便屋さんの悲鳴が聞こえた。
[enter ネルコ center ragged smile fadein]
ネルコ: 手紙もらった！　「ハンコください」って言われたから、顔で押しといた
ヒロイン: 顔で……？
[enter ヨリン right butler cold]
[move ネルコ left]
ヨリン: 額に朱肉がついていますね。\n郵便屋さんは、無事に帰られましたか
ネルコ(troubled): 走って帰ってった。なんでだろ
ヨリン: 声の大きさを、十分の一にしてください。\nそれで解決します
[se paper]
ヒロイン: あ、この手紙、モモセからだ。\n商店街で喫茶店をやってる、私の親友
ネルコ(smile): ボスの親友！　じゃあ、俺の親友でもあるな！
ヨリン(cold): 順番というものを覚えましょう
ヒロイン: 「今度、噂の拾いもの、見せに来てね」だって
ネルコ(grin): 噂になってんの？　俺、ちょっと有名人？
ヨリン: 不名誉な方向で、ですね
=== 2
# Lv02_60: the first pay.
[bg living_evening] [music daily]
[enter ヨリン right butler normal]
[se paper]
ヨリン: ネルコ。一週間分のお給金です。\n無駄遣いはしないように
[enter ネルコ left ragged surprised fadein]
ネルコ: お、お金！？　俺の！？　ほんとに！？
ヨリン: 皿洗い、洗濯、玄関番。ぎりぎり及第点です
ネルコ(tearful): ヨリン～～！
[fx jump left]
ヨリン(cold): 抱きつかないでください。眼鏡がずれます
[exit ネルコ fadeout] [se steps]
ネルコ: ちょっと出かけてくる！
[exit ヨリン]
[bg garden_evening 1.0] [music tender] [shade on]
: 日が沈むころ、\nネルコくんは紙袋を抱えて帰ってきた。
[enter ネルコ center ragged blush fadein]
ネルコ: ボス、これ。\n商店街のパン屋の、いちばんでかいメロンパン
ヒロイン: 私に？　せっかくのお給料なのに
ネルコ(smile): 半分こしよ。ボスが傘くれた日から、\nずっと何か返したかったんだ
: ふたりで庭のベンチに座って、\n大きなメロンパンを半分に割った。
ヒロイン: ……おいしい。ありがとう、ネルコくん
ネルコ(grin): へへ。次はまるごと一個、買ってくるからな！
ヒロイン: じゃあ、次は私が半分、買ってくるね
ネルコ(blush): ……それ、また半分こじゃん
[shade off]
: その晩、ヨリンの机にも、\nこっそり同じ紙袋が置かれていたらしい。
