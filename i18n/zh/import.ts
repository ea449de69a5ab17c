// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "章",
  "Documenti":
    "文档",
  "Il file non è un documento Word leggibile":
    "该文件不是可读取的 Word 文档",
  "Il file è troppo grande per essere importato":
    "文件太大，无法导入",
  "Immagine importata":
    "导入的图片",
  "Premessa":
    "前言",
} satisfies Record<string, string>;
