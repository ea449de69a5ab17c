// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "章",
  "Documenti":
    "文档",
  "Il file è troppo grande per essere importato":
    "文件太大，无法导入",
  "Immagine importata":
    "导入的图片",
  "Premessa":
    "前言",
} satisfies Record<string, string>;
