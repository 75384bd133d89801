# Lv.3 ジャージは戦闘服！: ネルコ gets a tracksuit and a training plan. The choice: whom to go with.
=== 0
[bg living_day] [music daily]
[enter ネルコ left ragged troubled]
ネルコ: はあ……はあ……。\n階段のぼっただけで、息切れする……
[enter ヨリン right butler cold]
ヨリン: 食べて寝てばかりいれば、当然です。\n体力づくりから始めましょう
ヨリン: 明日から毎日、夕方に河川敷を走ります。\nそのための服も用意しました
[se swish]
: ヨリンが広げたのは、\n目のさめるようなライム色のジャージだった。
ネルコ(surprised): うわっ、まぶし！　なにこれ、光ってる！？
ヨリン: 暗い道でも見失わない色です。\n逃げても、すぐ見つけられます
ネルコ(troubled): 逃げる前提なの！？
ヒロイン: でも、ネルコくんの目の色に合ってるかも。\n着てみて？
[exit ネルコ fadeout] [se swish]
ネルコ: ボスが言うなら！　すぐ着てくる！
(pause)
[enter ネルコ center tracksuit grin silhouette-out 0.8] [se sparkle] [fx light on]
ネルコ: じゃーん！　どう？　強そう？
ヒロイン: 似合う！　かっこいいよ、ネルコくん
ネルコ(blush): かっこいい……。俺、一生これで生きてく
[fx light off] [move ネルコ left]
ヨリン: 寝間着にしないでくださいね。それは戦闘服です
ネルコ(grin): 戦闘服！　いい響き！　で、誰と戦うの？
ヨリン: 自分の怠け心とです
ネルコ(sleepy): そいつ、強そうだなあ……
ヨリン: 明日の夕方五時、玄関に集合です。\n遅れたら、夕食のハンバーグを一口減らします
ネルコ(surprised): ハンバーグを人質にすんの！？　ひきょうだぞ！
ヒロイン: じゃあ、私も明日、河川敷に行くよ。応援係！
ネルコ(surprised): ボスも来てくれんの！？
ヨリン: お嬢様が来てくださるなら、\nメニューは二つ用意しましょう
ヨリン: ネルコの自由な走り込みか、私が組んだ特訓か。\nお嬢様はどちらにつきますか
ネルコ(grin): ボスは俺と走るよな！　な！
ヨリン(cold): お嬢様は、\n指導のできる方を選ばれると思いますが
ヒロイン: （どうしよう……）
? 1 ネルコと一緒に走る -> 1
? 0 ヨリンの特訓を見守る -> 2
=== 1
[bg riverbank_evening] [music nelko] [se wind]
: 次の日の夕方。河川敷の風が、少しつめたい。
[enter ネルコ center tracksuit grin fadein]
ネルコ: ボス、ボス！　俺とボス、ペアで走ろ！
ヒロイン: うん、いっしょに行こう。でも、ゆっくりね
[se steps] [fx sway center]
ネルコ: いっち、にー！　いっち、にー！\nボス、ついてきてる？
ヒロイン: はあ、はあ……ネルコくん、速い……！
ネルコ(surprised): あっ、ごめん！　……じゃあ、ボスの速さで走る
ネルコ(smile): へへ。ゆっくり走ると、景色がよく見えるんだな
ヒロイン: 川、きらきらしてるね
ネルコ(grin): あっ、カモ！　ボス、カモの親子が泳いでる！
ネルコ(blush): ……へへ。ボスといると、走るのも楽しいな
-> 3
=== 2
[bg riverbank_evening] [music yorin] [se whistle]
: 次の日の夕方。\n河川敷に、するどい笛の音が響いた。
[enter ヨリン right butler normal fadein] [enter ネルコ left tracksuit troubled]
ヨリン: 坂ダッシュ十本。腕は大きく振る。あごは引く
ネルコ(tearful): じゅ、十本……！？
ヒロイン: がんばれー！　ヨリンも、\n燕尾服で笛ふいてるの、ちょっとかっこいいよ
ヨリン(blush): ……お嬢様。応援はネルコにお願いします
[se steps] [fx jump left]
ネルコ(angry): くっそー！　ヨリンに負けてらんねえ！
ヨリン(smile): そうです。その顔です。\n……十本目まで、よく走りましたね
ネルコ(surprised): ヨリンが……褒めた……！？
ヒロイン: ふたりとも、おつかれさま。はい、お水
ヨリン(cold): 明日は十五本です
-> 3
=== 3
[bg garden_evening] [music daily] [shade on]
[enter ネルコ left tracksuit smile] [enter ヨリン right butler normal]
: 館に戻ると、ジャージは泥だらけ、\nネルコくんは満面の笑みだった。
ネルコ: 俺、明日も走る！\nジャージ着ると、なんか強くなれる気がする
ヨリン: その意気です。では、また五時に玄関で
ネルコ(grin): おう！　戦闘服は、だてじゃないっす！
ヒロイン: 私も、また応援に行くね
ネルコ(blush): ボスが見てると、いつもの倍走れるんだ
[shade off]
=== 4
# Lv03_30: the tracksuit as pajamas.
[bg bedroom_night] [music comical] [se knock]
: 夜。部屋の扉を、そっとたたく音がした。
[enter ネルコ center tracksuit sleepy fadein]
ネルコ: ボスぅ……。\nジャージのまま寝たら、ヨリンに怒られた……
ヒロイン: だって、それ戦闘服なんでしょう？
ネルコ(troubled): 寝てる間も戦えるかと思って
[enter ヨリン right butler cold] [move ネルコ left]
ヨリン: 寝ている間に戦うのは、いびきだけで十分です
ネルコ(surprised): 俺、いびきかいてんの！？
ヨリン: 廊下の端まで聞こえます。\n館の幽霊の噂は、あなたのいびきです
[fx shake short]
ネルコ(tearful): 幽霊の正体、俺だったの……！？
ヒロイン: モモセも言ってた。「ベルモーラ館から夜な夜なうなり声がする」って
ネルコ(troubled): 商店街まで届いてんの！？\n俺のいびき、強すぎない！？
ヨリン: 戦闘服より、いびき対策が先ですね
ヒロイン: ふふっ。\nじゃあ、パジャマを一着、買いに行こうか
ネルコ(grin): ボスとお買い物！　やった、幽霊やめる！
ヨリン: 今夜のところは、その戦闘服を洗濯かごへ
ネルコ(sleepy): はーい……。おやすみ、ボス。\nおやすみ、幽霊の俺
=== 5
# Lv03_60: the first race.
[bg riverbank_evening] [music nelko] [se crowd]
: 週末の夕方。河川敷で、\n町内の夕焼けマラソン大会が開かれた。
[enter ネルコ center tracksuit grin fadein]
ネルコ: ボス、見てて！　俺、一番とる！
[se whistle] [se steps end]
: よーい、どん。ライム色のジャージが、\n一直線に飛び出していった。
(pause 0.8)
[fx flash-white 1] [se applause]
: ……そして、ゴールの手前で犬を追いかけて、\nコースを外れた。
[face ネルコ troubled]
ネルコ: ごめんボス……。犬がこっち見てたから、つい
ヒロイン: あの犬、ネルコくんのこと、\nずっと応援してるみたいだったよ
ネルコ(surprised): まじで！？　じゃあ、あいつ俺のファン？
ヒロイン: 途中まで一位だったよ。すごく速かった
[enter ヨリン right butler normal] [move ネルコ left]
ヨリン: 記録は「参加賞」。\nですが、走り切ったことは評価します
ネルコ(tearful): ヨリン……！
ヨリン(cold): 来年は、犬より前だけ見てください
ネルコ(grin): おう！　来年は優勝して、\nボスにメダルかけてやる！
ヒロイン: 楽しみにしてる。でも、犬は追いかけないでね
ネルコ(troubled): ……努力する
[se pop]
: 参加賞のタオルは、\nその日からネルコくんの宝物になった。
