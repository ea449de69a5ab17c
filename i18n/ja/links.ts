export default {
  "Inserisci un rimando interno":
    "内部相互参照を挿入",
  "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante":
    "相互参照には章・節・図の最新の番号（例：«§ 3.2»）が表示され、後で章を移動しても更新されます。本文の任意の位置を参照するには、まずツールバーのボタン",
  "della barra.":
    "でブックマークを作成してください。",
  "Cerca per titolo o numero…":
    "タイトルまたは番号で検索…",
  "Tutto":
    "すべて",
  "Paragrafi":
    "節",
  "Figure":
    "図",
  "Segnalibri":
    "ブックマーク",
  "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.":
    "何も見つかりません。参照できるように、節（«節»スタイル）、図、またはブックマークを追加してください。",
  "Collegamenti interni":
    "内部リンク",
  "Inserisci un rimando":
    "相互参照を挿入",
  "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.":
    "章や節を移動すると、相互参照は自動的に更新されます。本文では、相互参照を {key}+クリックまたはダブルクリックすると参照先に移動します。",
  "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.":
    "1 件の相互参照が削除された内容を指しています：本文では赤で強調表示されています。",
  "{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.":
    "{n} 件の相互参照が削除された内容を指しています：本文では赤で強調表示されています。",
  "In uscita da questo capitolo ({n})":
    "この章からの参照（{n}）",
  "Nessun rimando in questo capitolo.":
    "この章には相互参照がありません。",
  "Rimando non valido":
    "無効な相互参照",
  "In entrata da altri capitoli ({n})":
    "ほかの章からの参照（{n}）",
  "Nessun altro capitolo rimanda qui.":
    "ここを参照しているほかの章はありません。",
  "da {from}":
    "{from} から",
  "Punti di arrivo in questo capitolo ({n})":
    "この章の参照先（{n}）",
  "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.":
    "この章の節、図、ブックマークがここに表示されます。",
} satisfies Record<string, string>;
