// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "章",
  "Documenti":
    "文档",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "该 PDF 不含文字（是扫描件）：请先创建论文，再将其作为锁定页面附加",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "该 PDF 受密码保护：请打开并另存为无保护的文件，然后重试",
  "Il file non è un documento Word leggibile":
    "该文件不是可读取的 Word 文档",
  "Il file è troppo grande per essere importato":
    "文件太大，无法导入",
  "Immagine importata":
    "导入的图片",
  "Premessa":
    "前言",
} satisfies Record<string, string>;
