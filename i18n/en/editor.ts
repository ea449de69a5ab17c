export default {
  "Allinea a destra":
    "Align right",
  "Allinea a sinistra":
    "Align left",
  "Applica":
    "Apply",
  "Barrato":
    "Strikethrough",
  "Capitolo non numerato":
    "Unnumbered chapter",
  "Centra":
    "Centre",
  "Citazione":
    "Quotation",
  "Clic per modificare":
    "Click to edit",
  "Colore del foglio":
    "Sheet colour",
  "Corsivo":
    "Italic",
  "Didascalia…":
    "Caption…",
  "Doppio clic per cambiare fonte o pagina":
    "Double-click to change source or page",
  "Doppio clic per modificare":
    "Double-click to edit",
  "Elenco numerato":
    "Numbered list",
  "Elenco puntato":
    "Bulleted list",
  "Elimina la nota":
    "Delete the note",
  "Facoltativo":
    "Optional",
  "Formattazione":
    "Formatting",
  "Giustifica":
    "Justify",
  "G":
    "B",
  "C":
    "I",
  "S":
    "U",
  "Grassetto":
    "Bold",
  "I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.":
    "YouTube videos are embedded in the web version; in Word and PDF they become a link.",
  "Il punto di arrivo di questo rimando è stato eliminato":
    "The target of this cross-reference has been deleted",
  "Immagine non trovata nel gestore immagini":
    "Image not found in the image manager",
  "Indagine non trovata: è stata eliminata?":
    "Survey not found: has it been deleted?",
  "Indirizzo (URL)":
    "Address (URL)",
  "Indirizzo del video":
    "Video address",
  "Indirizzo del video non riconosciuto.":
    "Video address not recognised.",
  "Inserisci":
    "Insert",
  "Inserisci link":
    "Insert link",
  "Inserisci video":
    "Insert video",
  "Intestazione dalla seconda pagina del capitolo":
    "Header from the chapter’s second page",
  "La fonte di questa citazione è stata eliminata":
    "The source of this citation has been deleted",
  "Larghezza":
    "Width",
  "Linea separatrice":
    "Separator line",
  "Link":
    "Link",
  "Modifica il report":
    "Edit the report",
  "Modifica link":
    "Edit link",
  "Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.":
    "No answers yet: the report will fill in when the results arrive.",
  "Nome del segnalibro (es. «Definizione di mobilità dolce»):":
    "Bookmark name (e.g. «Definition of soft mobility»):",
  "Nota a piè di pagina":
    "Footnote",
  "Nota vuota":
    "Empty note",
  "Note del capitolo":
    "Chapter notes",
  "Oppure scegli tra le risorse salvate":
    "Or choose from your saved resources",
  "Pagina PDF allegata, non modificabile":
    "Attached PDF page, locked",
  "Pagina non disponibile":
    "Page not available",
  "Paragrafo (1.1)":
    "Section (1.1)",
  "Report dell’indagine":
    "Survey report",
  "Rimuovi dal testo":
    "Remove from the text",
  "Rimuovi formattazione":
    "Clear formatting",
  "Rimuovi link":
    "Remove link",
  "Ripeti":
    "Redo",
  "Segnalibro":
    "Bookmark",
  "Sottolineato":
    "Underline",
  "Sottoparagrafo (1.1.1)":
    "Subsection (1.1.1)",
  "Stile del paragrafo":
    "Paragraph style",
  "Testo":
    "Text",
  "Testo del link":
    "Link text",
  "Testo della nota…":
    "Note text…",
  "Titolo del capitolo":
    "Chapter title",
  "Titolo del video":
    "Video title",
  "Togli questa pagina dalla tesi":
    "Remove this page from the thesis",
  "Vai a: {title}  ({key}+clic)":
    "Go to: {title}  ({key}+click)",
  "Vai al richiamo":
    "Go to reference",
  "Vai al richiamo nel testo":
    "Go to the reference in the text",
  "Video":
    "Video",
  "Zoom":
    "Zoom",
  "rimando non valido":
    "invalid cross-reference",
  "si aggiorna da solo quando cambiano le risposte":
    "updates itself when the answers change",
} satisfies Record<string, string>;
