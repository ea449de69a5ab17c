// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "已附加「{file}」的 1 页，不可编辑",
  "Alla pagina":
    "至页",
  "Allegato originale, non modificabile":
    "原始附件，不可编辑",
  "Allego il documento originale…":
    "正在附加原始文档…",
  "Capitolo":
    "章",
  "Come vuoi inserire il documento nella tesi?":
    "要如何将文档加入论文？",
  "Dalla pagina":
    "从页",
  "Dalla pagina alla pagina":
    "从第几页到第几页",
  "Documenti":
    "文档",
  "Dove":
    "位置",
  "Durante l’importazione è stata aperta un’altra tesi":
    "导入过程中打开了另一篇论文",
  "I titoli diventano capitoli, il testo prende il font scelto":
    "标题变为章节，正文使用所选字体",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "该 PDF 不含文字（是扫描件）：请先创建论文，再将其作为锁定页面附加",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "该 PDF 受密码保护：请打开并另存为无保护的文件，然后重试",
  "Il file non è un documento Word leggibile":
    "该文件不是可读取的 Word 文档",
  "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo":
    "该文件不是可读的文本：可导入 Word 文档（.docx）、PDF、Markdown、网页和文本",
  "Il file è troppo grande per essere importato":
    "文件太大，无法导入",
  "Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.":
    "文字将成为论文的一部分，保留段落和标题：可以修改、引用和翻译。原文的版式、图片和表格不会保留。",
  "Immagine importata":
    "导入的图片",
  "Importa Word, PDF, Markdown…":
    "导入 Word、PDF、Markdown…",
  "Importa da Word, PDF o Markdown":
    "从 Word、PDF 或 Markdown 导入",
  "Importa un PDF":
    "导入 PDF",
  "Importati {n} capitoli da {file}":
    "已从 {file} 导入 {n} 章",
  "Importazione in corso…":
    "正在导入…",
  "Importazione non riuscita: {msg}":
    "导入失败：{msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "这些页面没有可整合的文字（可能是扫描件）：请将其作为锁定页面附加。",
  "In un nuovo capitolo «{title}»":
    "放入新章节「{title}」",
  "La tesi è stata chiusa durante l’importazione":
    "导入过程中论文已被关闭",
  "Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.":
    "页面按原样逐页放入章节，无法编辑。每页底部会显示下面的说明。",
  "Leggo il testo: pagina {i} di {n}":
    "正在读取文字：第 {i} 页，共 {n} 页",
  "Leggo il testo…":
    "正在读取文字…",
  "Nel capitolo aperto, dove si trova il cursore":
    "在当前章节的光标处",
  "Pagine":
    "页面",
  "Premessa":
    "前言",
  "Preparo le pagine: {i} di {n}":
    "正在准备页面：{i}/{n}",
  "Questo PDF non contiene testo (è una scansione): si può solo allegare.":
    "此 PDF 不含文字（是扫描件）：只能作为附件。",
  "Solo alcune":
    "仅部分",
  "Tesi creata da {file}: {n} capitoli":
    "已从 {file} 创建论文：{n} 章",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "「{file}」的文字已整合进论文：现在可以编辑了",
  "Testo integrato e modificabile":
    "整合且可编辑的文字",
  "Tutte ({n})":
    "全部（{n}）",
  "{n} pagine di «{file}» allegate, non modificabili":
    "已附加「{file}」的 {n} 页，不可编辑",
} satisfies Record<string, string>;
