// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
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
  "Premessa":
    "前書き",
} satisfies Record<string, string>;
