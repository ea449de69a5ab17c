export default {
  "Il capitolo è in sola lettura: la citazione non è stata cambiata.":
    "Das Kapitel ist schreibgeschützt: Das Zitat wurde nicht geändert.",
  "… e altre {n} voci non importate":
    "… und {n} weitere nicht importierte Einträge",
  "… e altre {n} segnalazioni":
    "… und {n} weitere Hinweise",
  "Aggiorna":
    "Aktualisieren",
  "Aggiungi alla bibliografia":
    "Zum Literaturverzeichnis hinzufügen",
  "Aggiungi fonte":
    "Quelle hinzufügen",
  "Aggiungi la prima fonte":
    "Erste Quelle hinzufügen",
  "Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.":
    "Füge Bücher, Artikel und Websites hinzu: Füge eine DOI, eine ISBN oder eine Adresse ein, und Folium ergänzt die Angaben selbst.",
  "Altro":
    "Sonstiges",
  "Anno":
    "Jahr",
  "Anteprima":
    "Vorschau",
  "Apri nel browser":
    "Im Browser öffnen",
  "Articolo di rivista":
    "Zeitschriftenartikel",
  "Autori":
    "Autoren",
  "Bibliografia":
    "Literaturverzeichnis",
  "Bibliografia (BibTeX, CSL-JSON)":
    "Literaturverzeichnis (BibTeX, CSL-JSON)",
  "Capitolo di un libro":
    "Buchkapitel",
  "Cerca per autore o titolo…":
    "Nach Autor oder Titel suchen…",
  "Cerca per autore, titolo, DOI…":
    "Nach Autor, Titel, DOI suchen…",
  "Cerca tra le risorse…":
    "In den Ressourcen suchen…",
  "Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.":
    "Frag deine Betreuerin oder deinen Betreuer, welcher Stil gilt: Er lässt sich jederzeit ändern, alle Zitate passen sich an.",
  "Cita nel testo":
    "Im Text zitieren",
  "Cita una fonte":
    "Quelle zitieren",
  "Cognome, Nome; separati da punto e virgola":
    "Nachname, Vorname; durch Semikolon getrennt",
  "Collana / contenitore":
    "Reihe / übergeordnetes Werk",
  "Compila":
    "Ausfüllen",
  "Consultato il":
    "Abgerufen am",
  "Continua per tutta la tesi":
    "Durchgehend in der ganzen Arbeit",
  "Curatori":
    "Herausgeber",
  "DOI":
    "DOI",
  "DOI riconosciuto: i dati arrivano da Crossref.":
    "DOI erkannt: Die Angaben kommen von Crossref.",
  "Editore":
    "Verlag",
  "Edizione (n.)":
    "Auflage (Nr.)",
  "Elimina":
    "Löschen",
  "Eliminare la fonte?":
    "Quelle löschen?",
  "File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef":
    ".bib- oder CSL-JSON-Datei, exportiert aus Zotero, Mendeley, JabRef",
  "File non leggibile: {msg}":
    "Datei nicht lesbar: {msg}",
  "Fonti":
    "Quellen",
  "Fonti in bibliografia":
    "Quellen im Literaturverzeichnis",
  "ISBN":
    "ISBN",
  "ISBN riconosciuto: i dati arrivano da Open Library.":
    "ISBN erkannt: Die Angaben kommen von Open Library.",
  "Importa":
    "Importieren",
  "In nota apparirà (prima citazione)":
    "In der Fußnote erscheint (erstes Zitat)",
  "Incolla un DOI, un ISBN o l’indirizzo di una pagina web":
    "Füge eine DOI, eine ISBN oder die Adresse einer Webseite ein",
  "Indirizzo non accettato: usa un indirizzo http, https o ftp.":
    "Adresse nicht akzeptiert: Verwende eine http-, https- oder ftp-Adresse.",
  "Indirizzo web":
    "Webadresse",
  "Indirizzo web: Folium legge titolo, autore e data dalla pagina.":
    "Webadresse: Folium liest Titel, Autor und Datum aus der Seite.",
  "Inserisci almeno il titolo":
    "Gib mindestens den Titel ein",
  "Inserisci citazione":
    "Zitat einfügen",
  "Inserisci come link (sul testo selezionato o al cursore)":
    "Als Link einfügen (auf den markierten Text oder an der Cursorposition)",
  "La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.":
    "Das Literaturverzeichnis ist leer. Füge eine Quelle hinzu (eine DOI, eine ISBN oder eine Webadresse genügt) und zitiere sie dann.",
  "La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?":
    "Die Quelle wird {n}-mal zitiert: Die Zitate bleiben als ungültig markiert. Trotzdem löschen?",
  "Libro":
    "Buch",
  "Luogo di edizione":
    "Erscheinungsort",
  "Modifica":
    "Bearbeiten",
  "Modifica citazione":
    "Zitat bearbeiten",
  "Modifica fonte":
    "Quelle bearbeiten",
  "Nel testo apparirà":
    "Im Text erscheint",
  "Nessun risultato.":
    "Keine Ergebnisse.",
  "Nome del sito":
    "Name der Website",
  "Non compare nella bibliografia":
    "Erscheint nicht im Literaturverzeichnis",
  "Nota (facoltativa)":
    "Notiz (optional)",
  "Nota personale":
    "Persönliche Notiz",
  "Numerazione delle note":
    "Nummerierung der Fußnoten",
  "Numero":
    "Heft",
  "Nuova fonte":
    "Neue Quelle",
  "Oppure compila i campi qui sotto.":
    "Oder fülle die Felder unten aus.",
  "Pagina (es. 23 o 23-25)":
    "Seite (z. B. 23 oder 23-25)",
  "Pagina web":
    "Webseite",
  "Pagine (es. 45-67)":
    "Seiten (z. B. 45-67)",
  "Per citare, posiziona il cursore nel testo e usa":
    "Zum Zitieren setze den Cursor in den Text und verwende",
  "Posiziona il cursore nel testo del capitolo, poi cita.":
    "Setze den Cursor in den Kapiteltext und zitiere dann.",
  "Posiziona il cursore nel testo del capitolo, poi inserisci il link.":
    "Setze den Cursor in den Kapiteltext und füge dann den Link ein.",
  "Questa fonte è già in bibliografia: {label}":
    "Diese Quelle steht bereits im Literaturverzeichnis: {label}",
  "Rapporto / documento":
    "Bericht / Dokument",
  "Ricerca in corso…":
    "Suche läuft…",
  "Ricomincia a ogni capitolo":
    "In jedem Kapitel neu beginnen",
  "Risorse e link":
    "Ressourcen und Links",
  "Rivista":
    "Zeitschrift",
  "Salva link":
    "Link speichern",
  "Salva qui i siti, gli articoli e i documenti che consulti più spesso.":
    "Speichere hier die Websites, Artikel und Dokumente, die du am häufigsten nutzt.",
  "Solo quelle citate nel testo":
    "Nur die im Text zitierten",
  "Stile citazionale":
    "Zitierstil",
  "Tesi":
    "Abschlussarbeit",
  "Titolo (facoltativo)":
    "Titel (optional)",
  "Titolo del volume":
    "Titel des Sammelbands",
  "Titolo della bibliografia":
    "Titel des Literaturverzeichnisses",
  "Tutte quelle inserite":
    "Alle eingetragenen",
  "Università":
    "Universität",
  "Voce {at} {name}: {note}":
    "Eintrag {at} {name}: {note}",
  "Voce {at} {name} non importata: {reason}":
    "Eintrag {at} {name} nicht importiert: {reason}",
  "Volume / annata":
    "Band / Jahrgang",
  "citata {n}×":
    "{n}× zitiert",
  "comandi TeX non convertiti, tolti dal testo: {commands}":
    "TeX-Befehle nicht umgewandelt, aus dem Text entfernt: {commands}",
  "la voce collegata {key} non è nel file":
    "der verknüpfte Eintrag {key} fehlt in der Datei",
  "macro troppo grandi":
    "Makros zu groß",
  "manca il titolo":
    "der Titel fehlt",
  "non citata":
    "nicht zitiert",
  "non è una voce":
    "kein Eintrag",
  "o «Cita» nella barra.":
    "oder „Zitieren“ in der Leiste.",
  "parentesi graffe non chiuse":
    "geschweifte Klammern nicht geschlossen",
  "un campo non è leggibile":
    "ein Feld ist nicht lesbar",
  "{n} fonti importate":
    "{n} Quellen importiert",
  "{n} fonti importate ({m} già presenti)":
    "{n} Quellen importiert ({m} bereits vorhanden)",
} satisfies Record<string, string>;
