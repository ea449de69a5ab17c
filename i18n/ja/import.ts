// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "章",
  "Documenti":
    "文書",
  "Il file non è un documento Word leggibile":
    "このファイルは読み取れる Word 文書ではありません",
  "Il file è troppo grande per essere importato":
    "ファイルが大きすぎてインポートできません",
  "Immagine importata":
    "インポートした画像",
  "Premessa":
    "前書き",
} satisfies Record<string, string>;
