export default {
  "Opera mia":
    "自作",
  "Propria":
    "自作",
  "Foto, grafico o disegno realizzato da te.":
    "あなた自身が作成した写真・グラフ・図。",
  "CC0 – Nessun diritto riservato":
    "CC0 – 権利放棄",
  "Uso libero, anche senza citare l’autore (citarlo resta buona pratica).":
    "作者名を記さなくても自由に使えます（記すのが望ましい習慣です）。",
  "Pubblico dominio":
    "パブリックドメイン",
  "PD":
    "PD",
  "Opera non più protetta da diritto d’autore.":
    "著作権の保護期間が終了した作品。",
  "CC BY – Attribuzione":
    "CC BY – 表示",
  "Libera, con attribuzione all’autore e link alla licenza.":
    "作者の表示とライセンスへのリンクがあれば自由に使えます。",
  "CC BY-SA – Attribuzione, condividi allo stesso modo":
    "CC BY-SA – 表示、継承",
  "Libera con attribuzione; se la modifichi, l’immagine modificata va rilasciata con la stessa licenza.":
    "表示があれば自由に使えます。改変した場合は同じライセンスで公開する必要があります。",
  "CC BY-ND – Attribuzione, non opere derivate":
    "CC BY-ND – 表示、改変禁止",
  "Puoi usarla con attribuzione ma NON modificarla (niente ritagli o filtri).":
    "表示すれば使えますが、改変はできません（トリミングやフィルターも不可）。",
  "CC BY-NC – Attribuzione, non commerciale":
    "CC BY-NC – 表示、非営利",
  "Adatta a una tesi; non usarla se la tesi verrà pubblicata a scopo commerciale.":
    "論文には使えますが、論文を商業出版する場合は使わないでください。",
  "CC BY-NC-SA – Non commerciale, stessa licenza":
    "CC BY-NC-SA – 非営利、継承",
  "Adatta a una tesi non commerciale; le modifiche vanno condivise con la stessa licenza.":
    "非営利の論文に使えます。改変したものは同じライセンスで共有する必要があります。",
  "CC BY-NC-ND – Non commerciale, non modificabile":
    "CC BY-NC-ND – 非営利、改変禁止",
  "Solo uso non commerciale e senza modifiche.":
    "非営利でのみ、改変せずに使えます。",
  "Con permesso dell’autore":
    "作者の許可あり",
  "Permesso":
    "許可",
  "Conserva la conferma scritta dell’autore.":
    "作者の書面による確認を保管してください。",
  "Licenza sconosciuta":
    "ライセンス不明",
  "Da verificare":
    "要確認",
  "Diritti non verificati. In una tesi puoi usarla solo come citazione a fini di critica o discussione (art. 70 L. 633/1941), indicando autore e fonte. Meglio cercare un’alternativa libera.":
    "権利が確認されていません。論文では批評・討論のための引用としてのみ使えます（イタリア著作権法 633/1941 第 70 条）。作者と出典を明記してください。自由に使える代替画像を探すほうがよいでしょう。",
  "{n} figure hanno la licenza ancora da verificare. Controlla nel gestore immagini prima della consegna.":
    "{n} 点の図のライセンスがまだ未確認です。提出前に画像ライブラリで確認してください。",
  "Libero":
    "自由",
  "Immagine":
    "画像",
  "Immagine incollata":
    "貼り付けた画像",
  "Immagine non leggibile":
    "画像を読み込めません",
  "L’immagine è troppo grande per essere aperta.":
    "画像が大きすぎて開けません。",
  "Immagine aggiunta. Indica la licenza nel gestore immagini.":
    "画像を追加しました。画像ライブラリでライセンスを指定してください。",
  "{n} immagini aggiunte. Indica la licenza nel gestore immagini.":
    "{n} 点の画像を追加しました。画像ライブラリでライセンスを指定してください。",
  "Immagini":
    "画像",
  "Applica modifiche":
    "変更を適用",
  "Apri la fonte":
    "出典を開く",
  "Autore (per l’attribuzione)":
    "作者（クレジット表記用）",
  "Bianco e nero (per la stampa)":
    "白黒（印刷用）",
  "Cerca immagini libere":
    "フリー画像を検索",
  "Contrasto":
    "コントラスト",
  "Da file":
    "ファイルから",
  "Eliminare l’immagine dal gestore?":
    "画像をライブラリから削除しますか？",
  "Fonte (URL)":
    "出典（URL）",
  "Immagine modificata: le figure nel testo sono aggiornate":
    "画像を変更しました。本文中の図も更新されています",
  "La licenza {lic} non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.":
    "{lic} ライセンスは改変を認めていません。トリミングや調整は許可されていない二次的著作物になります。",
  "Licenza":
    "ライセンス",
  "Licenza da verificare":
    "ライセンス要確認",
  "Licenza dichiarata da te":
    "あなたが指定したライセンス",
  "Licenza verificata alla fonte":
    "出典で確認済みのライセンス",
  "Licenza {lic}: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già).":
    "{lic} ライセンス: 改変した場合は同じライセンスで共有する必要があります（キャプションには既に記載されています）。",
  "Luminosità":
    "明るさ",
  "L’immagine è usata {n} volte nel testo: le figure resteranno vuote. Eliminarla?":
    "この画像は本文で {n} 回使われています。図は空になります。削除しますか？",
  "Modifica immagine":
    "画像を編集",
  "Modifica manualmente":
    "手動で変更",
  "Nome dell’immagine":
    "画像の名前",
  "Orientamento":
    "向き",
  "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine.":
    "章の本文にカーソルを置いてから画像を挿入してください。",
  "Proporzioni del ritaglio":
    "トリミングの縦横比",
  "Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.":
    "画像を本文に直接貼り付けたりドラッグしたりもできます。サムネイルを本文にドラッグすると図として挿入されます。",
  "Rifletti orizzontalmente":
    "左右反転",
  "Rifletti verticalmente":
    "上下反転",
  "Ripristina":
    "元に戻す",
  "Ritaglio":
    "トリミング",
  "Ruota a destra":
    "右に回転",
  "Ruota a sinistra":
    "左に回転",
  "Saturazione":
    "彩度",
  "Tutte":
    "すべて",
  "non ancora usata":
    "未使用",
  "usata {n}×":
    "{n} 回使用",
  "Altri risultati":
    "さらに表示",
  "Anche per uso commerciale":
    "商用利用も可",
  "Cerca":
    "検索",
  "Cerca immagini con licenza libera":
    "フリーライセンスの画像を検索",
  "Download non riuscito: {msg}":
    "ダウンロードに失敗しました: {msg}",
  "Immagine aggiunta ({info})":
    "画像を追加しました（{info}）",
  "Nessun risultato. Prova con parole diverse, anche in inglese.":
    "結果がありません。別の言葉や英語でも試してください。",
  "Posso ritagliarle e modificarle":
    "トリミング・改変できるもの",
  "Ricerca non riuscita. Controlla la connessione a internet e riprova.":
    "検索に失敗しました。インターネット接続を確認してもう一度お試しください。",
  "Tutte le licenze libere":
    "すべてのフリーライセンス",
  "autore non indicato":
    "作者不明",
  "di {name}":
    "作者: {name}",
} satisfies Record<string, string>;
