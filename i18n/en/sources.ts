export default {
  "Il capitolo è in sola lettura: la citazione non è stata cambiata.":
    "The chapter is read-only: the citation was not changed.",
  "… e altre {n} voci non importate":
    "… and {n} more entries not imported",
  "… e altre {n} segnalazioni":
    "… and {n} more notes",
  "Aggiorna":
    "Update",
  "Aggiungi alla bibliografia":
    "Add to bibliography",
  "Aggiungi fonte":
    "Add source",
  "Aggiungi la prima fonte":
    "Add the first source",
  "Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.":
    "Add books, articles and websites: paste a DOI, an ISBN or an address and Folium fills in the details by itself.",
  "Altro":
    "Other",
  "Anno":
    "Year",
  "Anteprima":
    "Preview",
  "Apri nel browser":
    "Open in browser",
  "Articolo di rivista":
    "Journal article",
  "Autori":
    "Authors",
  "Bibliografia":
    "Bibliography",
  "Bibliografia (BibTeX, CSL-JSON)":
    "Bibliography (BibTeX, CSL-JSON)",
  "Capitolo di un libro":
    "Book chapter",
  "Cerca per autore o titolo…":
    "Search by author or title…",
  "Cerca per autore, titolo, DOI…":
    "Search by author, title, DOI…",
  "Cerca tra le risorse…":
    "Search the resources…",
  "Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.":
    "Ask your supervisor which style to use: you can change it at any time and every citation updates.",
  "Cita nel testo":
    "Cite in the text",
  "Cita una fonte":
    "Cite a source",
  "Cognome, Nome; separati da punto e virgola":
    "Surname, Name; separated by semicolons",
  "Collana / contenitore":
    "Series / container",
  "Compila":
    "Fill in",
  "Consultato il":
    "Accessed on",
  "Continua per tutta la tesi":
    "Continue through the whole thesis",
  "Curatori":
    "Editors",
  "DOI":
    "DOI",
  "DOI riconosciuto: i dati arrivano da Crossref.":
    "DOI recognised: details come from Crossref.",
  "Editore":
    "Publisher",
  "Edizione (n.)":
    "Edition (no.)",
  "Elimina":
    "Delete",
  "Eliminare la fonte?":
    "Delete the source?",
  "File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef":
    ".bib or CSL-JSON file exported from Zotero, Mendeley, JabRef",
  "File non leggibile: {msg}":
    "File cannot be read: {msg}",
  "Fonti":
    "Sources",
  "Fonti in bibliografia":
    "Sources in the bibliography",
  "ISBN":
    "ISBN",
  "ISBN riconosciuto: i dati arrivano da Open Library.":
    "ISBN recognised: details come from Open Library.",
  "Importa":
    "Import",
  "In nota apparirà (prima citazione)":
    "In the note it will read (first citation)",
  "Incolla un DOI, un ISBN o l’indirizzo di una pagina web":
    "Paste a DOI, an ISBN or the address of a web page",
  "Indirizzo non accettato: usa un indirizzo http, https o ftp.":
    "Address not accepted: use an http, https or ftp address.",
  "Indirizzo web":
    "Web address",
  "Indirizzo web: Folium legge titolo, autore e data dalla pagina.":
    "Web address: Folium reads title, author and date from the page.",
  "Inserisci almeno il titolo":
    "Please enter at least the title",
  "Inserisci citazione":
    "Insert citation",
  "Inserisci come link (sul testo selezionato o al cursore)":
    "Insert as link (on the selected text or at the cursor)",
  "La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.":
    "The bibliography is empty. Add a source (a DOI, an ISBN or a web address is enough) and then cite it.",
  "La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?":
    "The source is cited {n} times: the citations will remain, marked as invalid. Delete it?",
  "Libro":
    "Book",
  "Luogo di edizione":
    "Place of publication",
  "Modifica":
    "Edit",
  "Modifica citazione":
    "Edit citation",
  "Modifica fonte":
    "Edit source",
  "Nel testo apparirà":
    "In the text it will read",
  "Nessun risultato.":
    "No results.",
  "Nome del sito":
    "Site name",
  "Non compare nella bibliografia":
    "Does not appear in the bibliography",
  "Nota (facoltativa)":
    "Note (optional)",
  "Nota personale":
    "Personal note",
  "Numerazione delle note":
    "Note numbering",
  "Numero":
    "Issue",
  "Nuova fonte":
    "New source",
  "Oppure compila i campi qui sotto.":
    "Or fill in the fields below.",
  "Pagina (es. 23 o 23-25)":
    "Page (e.g. 23 or 23-25)",
  "Pagina web":
    "Web page",
  "Pagine (es. 45-67)":
    "Pages (e.g. 45-67)",
  "Per citare, posiziona il cursore nel testo e usa":
    "To cite, place the cursor in the text and use",
  "Posiziona il cursore nel testo del capitolo, poi cita.":
    "Place the cursor in the chapter text, then cite.",
  "Posiziona il cursore nel testo del capitolo, poi inserisci il link.":
    "Place the cursor in the chapter text, then insert the link.",
  "Questa fonte è già in bibliografia: {label}":
    "This source is already in the bibliography: {label}",
  "Rapporto / documento":
    "Report / document",
  "Ricerca in corso…":
    "Looking it up…",
  "Ricomincia a ogni capitolo":
    "Restart in every chapter",
  "Risorse e link":
    "Resources and links",
  "Rivista":
    "Journal",
  "Salva link":
    "Save link",
  "Salva qui i siti, gli articoli e i documenti che consulti più spesso.":
    "Save here the sites, articles and documents you consult most often.",
  "Solo quelle citate nel testo":
    "Only those cited in the text",
  "Stile citazionale":
    "Citation style",
  "Tesi":
    "Thesis",
  "Titolo (facoltativo)":
    "Title (optional)",
  "Titolo del volume":
    "Volume title",
  "Titolo della bibliografia":
    "Bibliography title",
  "Tutte quelle inserite":
    "All those entered",
  "Università":
    "University",
  "Voce {at} {name}: {note}":
    "Entry {at} {name}: {note}",
  "Voce {at} {name} non importata: {reason}":
    "Entry {at} {name} not imported: {reason}",
  "Volume / annata":
    "Volume / year",
  "citata {n}×":
    "cited {n}×",
  "comandi TeX non convertiti, tolti dal testo: {commands}":
    "TeX commands not converted, removed from the text: {commands}",
  "la voce collegata {key} non è nel file":
    "the linked entry {key} is not in the file",
  "macro troppo grandi":
    "macros too large",
  "manca il titolo":
    "the title is missing",
  "non citata":
    "not cited",
  "non è una voce":
    "not an entry",
  "o «Cita» nella barra.":
    "or “Cite” in the toolbar.",
  "parentesi graffe non chiuse":
    "braces never closed",
  "un campo non è leggibile":
    "a field cannot be read",
  "{n} fonti importate":
    "{n} sources imported",
  "{n} fonti importate ({m} già presenti)":
    "{n} sources imported ({m} already present)",
} satisfies Record<string, string>;
