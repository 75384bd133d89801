# ネルコの特別ストーリー: ネルコ has no birthday he knows of, so the house gives him one.
=== 0
[bg living_day] [music daily]
[enter モモセ right cafe normal fadein]
モモセ: ねえヒロイン。ネルコくんの誕生日って、いつ？
ヒロイン: ……そういえば、聞いたことない
[enter ヨリン left butler normal fadein]
ヨリン: 本人に聞きましたが、\n「わかんねえ」とのことです
モモセ(surprised): 自分の誕生日、わかんないの！？
ヨリン: 小さいころから、\n祝ってもらったことがないそうです
ヒロイン: ……じゃあ、作っちゃおう。ネルコくんの誕生日
モモセ(smile): いいね！　いつにする？
ヒロイン: あの雨の夜。私がネルコくんを見つけた日
ヨリン: ……それは、ちょうど来週ですね
ヨリン(grin): かしこまりました。極秘作戦といきましょう
[exit モモセ] [exit ヨリン]
[bg hall_day 0.8] [music comical]
[enter ネルコ center tracksuit troubled fadein]
ネルコ: ボス、最近みんなこそこそしてない？\nヨリンが台所に入れてくれない
ヒロイン: き、気のせいだよ
ネルコ(angry): モモセも、\n俺の顔見ると「なんでもない」って逃げる
ネルコ(sad): ……俺、なんかした？　嫌われた？
ヒロイン: 嫌ってないよ！　絶対。\n……来週まで、待っててくれる？
ネルコ(troubled): 来週？　……わかった。ボスが言うなら、待つ
[clear] [bg living_night 1.0] [music night] [loop rain]
: そして一週間後。あの日と同じ、雨の夜。
[enter ネルコ center tracksuit normal] [set ネルコ silhouette-on] [fx veil black]
ネルコ: ボス？　なんで居間、真っ暗なの？\nブレーカー？
[se pop] [fx veil off] [fx flash-white 1] [set ネルコ silhouette-off] [music nelko] [loop off]
[enter ヨリン left butler smile] [enter モモセ right cafe smile]
モモセ: せーの！
ヒロイン: ネルコくん、お誕生日おめでとう！
[se applause] [fx light on]
ネルコ(surprised): …………え
ヨリン: 本日を、あなたの誕生日と定めました。\nお嬢様のご命令です
ネルコ(surprised): たんじょうび……俺の？
ヒロイン: 一年前の今日、ネルコくんと会えたから。\n私にとっては、特別な日
ネルコ(tearful): ……っ
ネルコ(tearful): 俺、誕生日、はじめて……
モモセ: ほら泣かない！\nケーキ、ヨリンさんと三回焼き直したんだから
ヨリン(cold): 二回目は、\nモモセさんがクリームを食べ尽くしました
モモセ(angry): 味見です！
ネルコ(grin): ヨリンとモモセで、ケーキ作ってくれたの？
ヨリン: お嬢様の発案です。\n飾りのライム色の砂糖菓子は、お嬢様が
ネルコ(blush): ボスが……。もったいなくて食えねえ
ヒロイン: 食べて食べて。また作るから
[fx light off]
[clear]
(pause 0.5)
[still cg_nelko_sp fadein 0.8] [se sparkle]
: 紙の王冠をかぶったネルコくんは、ケーキにかぶりついて、鼻までクリームだらけになった。
ネルコ: うめえ！　誕生日、最高！　毎日誕生日がいい！
ヨリン: 一年に一回だから、特別なのです
ネルコ: じゃあ、一年に一回、\nボスに拾ってもらった日を、ずっと祝う！
[still off] [bg living_night]
[enter ネルコ center tracksuit blush]
ネルコ: ……ボス。拾ってくれて、ありがとな
ヒロイン: こちらこそ。うちに来てくれて、ありがとう
ネルコ(grin): 来年も、再来年も、ここで祝ってもらうからな！
