export default {
  "Impaginazione in corso…":
    "正在排版…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} 页 · 如需 PDF，请在打印窗口中选择“另存为 PDF”",
  "Impaginazione non riuscita":
    "排版失败",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b：提交论文所需的存档格式",
  "Salva PDF/A":
    "保存 PDF/A",
  "Stampa / Salva PDF":
    "打印 / 保存 PDF",
  "Chiudi anteprima":
    "关闭预览",
  "Stampa":
    "打印",
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "PDF/A 已保存：可用于存档和提交",
  "PDF/A non riuscito: {msg}":
    "PDF/A 失败：{msg}",
  "PDF/A in due passi":
    "分两步生成 PDF/A",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "点击“打印 / 保存 PDF”，用“另存为 PDF”保存文件。",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "然后在这里选择该文件：Folium 会将其转换为 PDF/A 并询问保存位置。",
  "Scegli il PDF salvato…":
    "选择已保存的 PDF…",
  "Il file non è un PDF leggibile":
    "该文件不是可读取的 PDF",
  "A piè di pagina, accanto al link":
    "页脚，链接旁",
  "Anteprima e stampa":
    "预览并打印",
  "Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.":
    "带真实页眉和页码的排版预览，可保存为 PDF。",
  "Capitoli a scelta":
    "所选章节",
  "Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.":
    "阅读纸质论文的人用手机扫描二维码即可打开链接或视频。",
  "Codici QR dei link (PDF e Word)":
    "链接二维码（PDF 和 Word）",
  "Esporta (prova)":
    "导出（草稿）",
  "Esporta (prova) — anteprima":
    "导出（草稿）— 预览",
  "Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.":
    "LibreOffice 和 OpenOffice 的 OpenDocument 格式：标题、注释、图片、列表和参考文献。",
  "Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo.":
    "电子书标准格式：可在 Apple Books、Kobo、Calibre 中阅读，也可发送到 Kindle。文字随屏幕自适应。",
  "In appendice, tutti insieme":
    "全部放在附录中",
  "In arrivo":
    "即将推出",
  "Includi bibliografia, collegamenti e ringraziamenti finali":
    "包括参考文献、链接和结尾致谢",
  "Includi frontespizio, dedica e indice":
    "包括封面、献词和目录",
  "La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.":
    "打印不是导出：不会修改论文，也不计入统计。在打印窗口中还可以选择页码范围。",
  "LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.":
    "LaTeX · RTF · FB2。目前请导出为 Word、ODT 或 EPUB。",
  "Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.":
    "草稿导出用于草稿、审阅和检查：不会修改论文，也不计入统计。",
  "LibreOffice (.odt)":
    "LibreOffice (.odt)",
  "Markdown (.md)":
    "Markdown (.md)",
  "Nessun codice QR":
    "不使用二维码",
  "PDF e stampa":
    "PDF 和打印",
  "PDF/A (archiviazione)":
    "PDF/A（存档）",
  "PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard.":
    "PDF/A-2b，大学要求提交的存档格式：嵌入字体、标准色彩和元数据。",
  "Senza formattazione: utile per i controlli antiplagio e i conteggi.":
    "无格式：适合查重和统计字数。",
  "Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.":
    "可在 Word、Pages、LibreOffice 和 Google Docs 中打开。目录、交叉引用和页眉仍然有效。",
  "Sito web (.html)":
    "网页 (.html)",
  "Solo il capitolo aperto":
    "仅当前章节",
  "Solo testo (.txt)":
    "纯文本 (.txt)",
  "Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.":
    "适用于 Pandoc、Obsidian、GitHub 或转换为 LaTeX 的结构化文本。",
  "Tipografia (versione definitiva)":
    "印刷厂（最终版）",
  "Tutta la tesi":
    "整篇论文",
  "Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.":
    "单页网页，带侧边目录、内嵌图片和视频，可直接发布。",
  "Word (.docx)":
    "Word (.docx)",
  "eBook (.epub)":
    "电子书 (.epub)",
  "Esportazione di prova completata":
    "试用导出已完成",
  "File esportato nei download":
    "文件已导出到下载文件夹",
  "Esportazione non riuscita: {msg}":
    "导出失败：{msg}",
  "Lingua":
    "语言",
  "principale":
    "主要",
  "Tutte le lingue ({n} file)":
    "所有语言（{n} 个文件）",
  "Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.":
    "以下语言的翻译未完成：{langs}。缺少的部分保留为主要语言。",
} satisfies Record<string, string>;
