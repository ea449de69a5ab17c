// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "已附加「{file}」的 1 页，不可编辑",
  "Allego il documento originale…":
    "正在附加原始文档…",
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
  "Importati {n} capitoli da {file}":
    "已从 {file} 导入 {n} 章",
  "Importazione non riuscita: {msg}":
    "导入失败：{msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "这些页面没有可整合的文字（可能是扫描件）：请将其作为锁定页面附加。",
  "La tesi è stata chiusa durante l’importazione":
    "导入过程中论文已被关闭",
  "Leggo il testo: pagina {i} di {n}":
    "正在读取文字：第 {i} 页，共 {n} 页",
  "Leggo il testo…":
    "正在读取文字…",
  "Premessa":
    "前言",
  "Preparo le pagine: {i} di {n}":
    "正在准备页面：{i}/{n}",
  "Tesi creata da {file}: {n} capitoli":
    "已从 {file} 创建论文：{n} 章",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "「{file}」的文字已整合进论文：现在可以编辑了",
  "{n} pagine di «{file}» allegate, non modificabili":
    "已附加「{file}」的 {n} 页，不可编辑",
} satisfies Record<string, string>;
