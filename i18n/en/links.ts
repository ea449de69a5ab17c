export default {
  "Inserisci un rimando interno":
    "Insert an internal cross-reference",
  "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante":
    "The cross-reference shows the up-to-date number of the chapter, section or figure (e.g. «§ 3.2»), even if you later move chapters. To refer to any point in the text, first create a bookmark with the button",
  "della barra.":
    "on the toolbar.",
  "Cerca per titolo o numero…":
    "Search by title or number…",
  "Tutto":
    "All",
  "Paragrafi":
    "Sections",
  "Figure":
    "Figures",
  "Segnalibri":
    "Bookmarks",
  "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.":
    "Nothing found. Add sections («Section» style), figures or bookmarks to be able to refer to them.",
  "Collegamenti interni":
    "Internal links",
  "Inserisci un rimando":
    "Insert a cross-reference",
  "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.":
    "Cross-references update themselves when you move chapters or sections. In the text: {key}+click or double click on a cross-reference to reach it.",
  "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.":
    "1 cross-reference points to deleted content: it is highlighted in red in the text.",
  "{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.":
    "{n} cross-references point to deleted content: they are highlighted in red in the text.",
  "In uscita da questo capitolo ({n})":
    "Outgoing from this chapter ({n})",
  "Nessun rimando in questo capitolo.":
    "No cross-references in this chapter.",
  "Rimando non valido":
    "Invalid cross-reference",
  "In entrata da altri capitoli ({n})":
    "Incoming from other chapters ({n})",
  "Nessun altro capitolo rimanda qui.":
    "No other chapter refers here.",
  "da {from}":
    "from {from}",
  "Punti di arrivo in questo capitolo ({n})":
    "Targets in this chapter ({n})",
  "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.":
    "Sections, figures and bookmarks of this chapter will appear here.",
} satisfies Record<string, string>;
