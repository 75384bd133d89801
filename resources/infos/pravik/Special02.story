# ヨリンの特別ストーリー: the butler takes a day off and does not know how.
=== 0
[bg hall_day] [music yorin]
[enter ヨリン center butler normal]
ヨリン: お嬢様。本日の予定ですが、\n午前に庭の剪定、午後は帳簿の……
ヒロイン: ヨリン、今日はお休み。命令です
ヨリン(surprised): ……お休み、ですか
[enter ネルコ left tracksuit grin fadein] [move ヨリン right]
ネルコ: そう！　今日の執事は俺！\nヨリンはなんもしなくていい！
ヨリン(cold): それは館の危機です
ネルコ(angry): 信用なさすぎじゃね！？
ヒロイン: ヨリン、ここ何年もお休みしてないでしょう。\n一日だけ、お願い
[exit ヨリン fadeout]
ヨリン(troubled): ……かしこまりました。\nでは、私服に着替えてまいります
[clear] [bg living_day 0.8]
[enter ヨリン center casual troubled fadein]
: 一時間後。居間をのぞくと、私服のヨリンが、\n部屋の真ん中でじっと立っていた。
ヒロイン: ……何してるの？
ヨリン: 休み方が、わからないのです
ヨリン: 本を読めば、館の蔵書の整理をしたくなる。\n庭に出れば、枝を切りたくなる
ヒロイン: ふふっ。仕事のことしか、考えられないんだ
ヨリン(cold): 笑いごとではありません
[se crash] [fx shake short] [fx flash-red 1]
ネルコ: ヨリーン！　鍋がふいた！　どうすんのこれ！
[exit ヨリン fadeout]
ヨリン: ……ほら、館の危機です
[clear] [bg kitchen_day 0.6] [music comical]
[enter ネルコ left tracksuit tearful] [enter ヨリン right casual cold]
ヨリン: 火を止める。ふたは開けない。\n……前にも言いましたね
ネルコ(troubled): ごめん……
ヨリン: ですが、焦げる前に呼んだのは正解です。\nあとは私が……
ヒロイン: だめ。ヨリンは座ってて。\n私とネルコくんで直すから
ヨリン(troubled): ……落ち着きません
ネルコ(grin): ヨリン、じっとしてんの苦手なんだな。\n俺といっしょじゃん
ヨリン(cold): あなたと一緒にしないでください
ネルコ(smile): たまには俺に任せてみ？\n五回に一回くらいは、ちゃんとできるから
[clear] [bg yorin_room_night 0.8] [music night] [loop rain]
: 夕方から、雨が降りだした。私は紅茶を持って、\n図書室がわりのヨリンの部屋をたずねた。
[fx veil white-in 1.0]
: 本棚の前の椅子で、\nヨリンは本を開いたまま、目を閉じていた。
[fx veil off]
[clear]
(pause 0.5)
[still cg_yorin_sp fadein 0.8] [fx blur on]
: ひざの上には、窓から入りこんだらしい、\n小さな野良猫が丸まっている。
ヒロイン: （……眠ってる。\nヨリンの寝顔、はじめて見たかも）
: 眼鏡がおでこにずれて、\nいつもよりずっと幼く見えた。
ヒロイン: （おつかれさま、ヨリン）
[se swish]
: そっとひざ掛けをかけると、\n猫がひとつ、あくびをした。
[fx blur off] [still off] [bg yorin_room_night]
[enter ヨリン center casual surprised]
ヨリン: ……っ、私、眠って……。何時間、ですか
ヒロイン: 二時間くらい。猫ちゃんも、いっしょにね
ヨリン(blush): 失態です。主人の前で、居眠りなど
ヒロイン: 今日はお休みだから、失態じゃないよ。\n休み方、ちゃんとわかったじゃない
ヨリン(smile): ……そうかもしれません。\n眠るのは、悪くありませんでした
ヨリン: この猫、館で飼ってもよろしいですか。\n……名前は、もう決めてあります
ヒロイン: なんていう名前？
ヨリン(grin): 「ネルコ二号」です
: その夜、ネルコくんの抗議の声は、\n廊下の端まで聞こえたという。
