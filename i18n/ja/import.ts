// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "「{file}」の 1 ページを添付しました（編集不可）",
  "Allego il documento originale…":
    "元の文書を添付しています…",
  "Capitolo":
    "章",
  "Documenti":
    "文書",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "この PDF にはテキストがありません（スキャンです）。論文を作成してから、ロックされたページとして添付してください",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "この PDF はパスワードで保護されています。開いて保護なしで保存してから、もう一度お試しください",
  "Il file non è un documento Word leggibile":
    "このファイルは読み取れる Word 文書ではありません",
  "Il file è troppo grande per essere importato":
    "ファイルが大きすぎてインポートできません",
  "Immagine importata":
    "インポートした画像",
  "Importati {n} capitoli da {file}":
    "{file} から {n} 章をインポートしました",
  "Importazione non riuscita: {msg}":
    "インポートできませんでした: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "これらのページには取り込めるテキストがありません（スキャンかもしれません）。ロックされたページとして添付してください。",
  "La tesi è stata chiusa durante l’importazione":
    "インポート中に論文が閉じられました",
  "Leggo il testo: pagina {i} di {n}":
    "テキストを読み込み中: {n} ページ中 {i} ページ目",
  "Leggo il testo…":
    "テキストを読み込み中…",
  "Premessa":
    "前書き",
  "Preparo le pagine: {i} di {n}":
    "ページを準備中: {i}/{n}",
  "Tesi creata da {file}: {n} capitoli":
    "{file} から論文を作成しました: {n} 章",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "「{file}」のテキストを論文に取り込みました。編集できます",
  "{n} pagine di «{file}» allegate, non modificabili":
    "「{file}」の {n} ページを添付しました（編集不可）",
} satisfies Record<string, string>;
