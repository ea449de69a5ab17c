// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 page of «{file}» attached, locked",
  "Alla pagina":
    "To page",
  "Allegato originale, non modificabile":
    "Original attachment, locked",
  "Allego il documento originale…":
    "Attaching the original document…",
  "Capitolo":
    "Chapter",
  "Come vuoi inserire il documento nella tesi?":
    "How do you want to add the document to the thesis?",
  "Dalla pagina":
    "From page",
  "Dalla pagina alla pagina":
    "From page to page",
  "Documenti":
    "Documents",
  "Dove":
    "Where",
  "Durante l’importazione è stata aperta un’altra tesi":
    "Another thesis was opened during the import",
  "I titoli diventano capitoli, il testo prende il font scelto":
    "Headings become chapters, the text takes the chosen font",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "The PDF contains no text (it is a scan): create the thesis and attach it as locked pages",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "The PDF is password-protected: open it and save it without protection, then try again",
  "Il file non è un documento Word leggibile":
    "The file is not a readable Word document",
  "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo":
    "The file is not readable text: Word documents (.docx), PDF, Markdown, web pages and text can be imported",
  "Il file è troppo grande per essere importato":
    "The file is too large to import",
  "Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.":
    "The text becomes part of the thesis, with paragraphs and headings: you can correct, cite and translate it. The original's layout, images and tables are not kept.",
  "Immagine importata":
    "Imported image",
  "Importa Word, PDF, Markdown…":
    "Import Word, PDF, Markdown…",
  "Importa da Word, PDF o Markdown":
    "Import from Word, PDF or Markdown",
  "Importa un PDF":
    "Import a PDF",
  "Importati {n} capitoli da {file}":
    "Imported {n} chapters from {file}",
  "Importazione in corso…":
    "Importing…",
  "Importazione non riuscita: {msg}":
    "Import failed: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "These pages have no text to integrate (perhaps it is a scan): attach them as locked pages.",
  "In un nuovo capitolo «{title}»":
    "In a new chapter «{title}»",
  "La tesi è stata chiusa durante l’importazione":
    "The thesis was closed during the import",
  "Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.":
    "The pages go into the chapter as they are, one per page, and cannot be edited. The notice below appears at the foot of each page.",
  "Leggo il testo: pagina {i} di {n}":
    "Reading the text: page {i} of {n}",
  "Leggo il testo…":
    "Reading the text…",
  "Nel capitolo aperto, dove si trova il cursore":
    "In the open chapter, at the cursor",
  "Pagine":
    "Pages",
  "Premessa":
    "Preface",
  "Preparo le pagine: {i} di {n}":
    "Preparing the pages: {i} of {n}",
  "Questo PDF non contiene testo (è una scansione): si può solo allegare.":
    "This PDF contains no text (it is a scan): it can only be attached.",
  "Solo alcune":
    "Only some",
  "Tesi creata da {file}: {n} capitoli":
    "Thesis created from {file}: {n} chapters",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Text of «{file}» integrated into the thesis: you can now edit it",
  "Testo integrato e modificabile":
    "Integrated, editable text",
  "Tutte ({n})":
    "All ({n})",
  "{n} pagine di «{file}» allegate, non modificabili":
    "{n} pages of «{file}» attached, locked",
} satisfies Record<string, string>;
