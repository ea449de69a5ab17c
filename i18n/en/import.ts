// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "1 page of «{file}» attached, locked",
  "Allego il documento originale…":
    "Attaching the original document…",
  "Capitolo":
    "Chapter",
  "Documenti":
    "Documents",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "The PDF contains no text (it is a scan): create the thesis and attach it as locked pages",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "The PDF is password-protected: open it and save it without protection, then try again",
  "Il file non è un documento Word leggibile":
    "The file is not a readable Word document",
  "Il file è troppo grande per essere importato":
    "The file is too large to import",
  "Immagine importata":
    "Imported image",
  "Importati {n} capitoli da {file}":
    "Imported {n} chapters from {file}",
  "Importazione non riuscita: {msg}":
    "Import failed: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "These pages have no text to integrate (perhaps it is a scan): attach them as locked pages.",
  "La tesi è stata chiusa durante l’importazione":
    "The thesis was closed during the import",
  "Leggo il testo: pagina {i} di {n}":
    "Reading the text: page {i} of {n}",
  "Leggo il testo…":
    "Reading the text…",
  "Premessa":
    "Preface",
  "Preparo le pagine: {i} di {n}":
    "Preparing the pages: {i} of {n}",
  "Tesi creata da {file}: {n} capitoli":
    "Thesis created from {file}: {n} chapters",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "Text of «{file}» integrated into the thesis: you can now edit it",
  "{n} pagine di «{file}» allegate, non modificabili":
    "{n} pages of «{file}» attached, locked",
} satisfies Record<string, string>;
