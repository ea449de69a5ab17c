// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "「{file}」の 1 ページを添付しました（編集不可）",
  "Alla pagina":
    "終了ページ",
  "Allegato originale, non modificabile":
    "元の添付、編集不可",
  "Allego il documento originale…":
    "元の文書を添付しています…",
  "Capitolo":
    "章",
  "Come vuoi inserire il documento nella tesi?":
    "文書を論文にどのように入れますか？",
  "Dalla pagina":
    "開始ページ",
  "Dalla pagina alla pagina":
    "開始ページから終了ページまで",
  "Documenti":
    "文書",
  "Dove":
    "挿入先",
  "Durante l’importazione è stata aperta un’altra tesi":
    "インポート中に別の論文が開かれました",
  "I titoli diventano capitoli, il testo prende il font scelto":
    "見出しは章になり、本文は選んだフォントになります",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "この PDF にはテキストがありません（スキャンです）。論文を作成してから、ロックされたページとして添付してください",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "この PDF はパスワードで保護されています。開いて保護なしで保存してから、もう一度お試しください",
  "Il file non è un documento Word leggibile":
    "このファイルは読み取れる Word 文書ではありません",
  "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo":
    "このファイルは読み取れるテキストではありません。インポートできるのは Word 文書（.docx）、PDF、Markdown、Web ページ、テキストです",
  "Il file è troppo grande per essere importato":
    "ファイルが大きすぎてインポートできません",
  "Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.":
    "テキストは段落と見出し付きで論文の一部になり、修正・引用・翻訳ができます。元のレイアウト、画像、表は保持されません。",
  "Immagine importata":
    "インポートした画像",
  "Importa Word, PDF, Markdown…":
    "Word、PDF、Markdown をインポート…",
  "Importa da Word, PDF o Markdown":
    "Word、PDF、Markdown からインポート",
  "Importa un PDF":
    "PDF をインポート",
  "Importati {n} capitoli da {file}":
    "{file} から {n} 章をインポートしました",
  "Importazione in corso…":
    "インポート中…",
  "Importazione non riuscita: {msg}":
    "インポートできませんでした: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "これらのページには取り込めるテキストがありません（スキャンかもしれません）。ロックされたページとして添付してください。",
  "In un nuovo capitolo «{title}»":
    "新しい章「{title}」に",
  "La tesi è stata chiusa durante l’importazione":
    "インポート中に論文が閉じられました",
  "Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.":
    "ページはそのまま 1 ページずつ章に入り、編集できません。各ページの下に次の注記が表示されます。",
  "Leggo il testo: pagina {i} di {n}":
    "テキストを読み込み中: {n} ページ中 {i} ページ目",
  "Leggo il testo…":
    "テキストを読み込み中…",
  "Nel capitolo aperto, dove si trova il cursore":
    "開いている章のカーソル位置に",
  "Pagine":
    "ページ",
  "Premessa":
    "前書き",
  "Preparo le pagine: {i} di {n}":
    "ページを準備中: {i}/{n}",
  "Questo PDF non contiene testo (è una scansione): si può solo allegare.":
    "この PDF にはテキストがありません（スキャンです）。添付のみ可能です。",
  "Solo alcune":
    "一部のみ",
  "Tesi creata da {file}: {n} capitoli":
    "{file} から論文を作成しました: {n} 章",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "「{file}」のテキストを論文に取り込みました。編集できます",
  "Testo integrato e modificabile":
    "取り込んで編集できるテキスト",
  "Tutte ({n})":
    "すべて（{n}）",
  "{n} pagine di «{file}» allegate, non modificabili":
    "「{file}」の {n} ページを添付しました（編集不可）",
} satisfies Record<string, string>;
