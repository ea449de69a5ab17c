export default {
  "Inserisci un rimando interno":
    "Internen Querverweis einfügen",
  "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante":
    "Der Querverweis zeigt die aktuelle Nummer des Kapitels, Abschnitts oder der Abbildung (z. B. «§ 3.2»), auch wenn Sie die Kapitel später verschieben. Um auf eine beliebige Stelle im Text zu verweisen, legen Sie zuerst ein Lesezeichen an, mit der Schaltfläche",
  "della barra.":
    "der Symbolleiste.",
  "Cerca per titolo o numero…":
    "Nach Titel oder Nummer suchen…",
  "Tutto":
    "Alles",
  "Paragrafi":
    "Abschnitte",
  "Figure":
    "Abbildungen",
  "Segnalibri":
    "Lesezeichen",
  "Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.":
    "Nichts gefunden. Fügen Sie Abschnitte (Formatvorlage «Abschnitt»), Abbildungen oder Lesezeichen hinzu, um auf sie verweisen zu können.",
  "Collegamenti interni":
    "Interne Verweise",
  "Inserisci un rimando":
    "Querverweis einfügen",
  "I rimandi si aggiornano da soli quando sposti capitoli o paragrafi. Nel testo: {key}+clic o doppio clic su un rimando per raggiungerlo.":
    "Querverweise aktualisieren sich selbst, wenn Sie Kapitel oder Abschnitte verschieben. Im Text: {key}+Klick oder Doppelklick auf einen Querverweis, um zu seinem Ziel zu springen.",
  "1 rimando punta a contenuti eliminati: nel testo è evidenziato in rosso.":
    "1 Querverweis zeigt auf gelöschte Inhalte: Er ist im Text rot hervorgehoben.",
  "{n} rimandi puntano a contenuti eliminati: nel testo sono evidenziati in rosso.":
    "{n} Querverweise zeigen auf gelöschte Inhalte: Sie sind im Text rot hervorgehoben.",
  "In uscita da questo capitolo ({n})":
    "Ausgehend von diesem Kapitel ({n})",
  "Nessun rimando in questo capitolo.":
    "Keine Querverweise in diesem Kapitel.",
  "Rimando non valido":
    "Ungültiger Querverweis",
  "In entrata da altri capitoli ({n})":
    "Eingehend aus anderen Kapiteln ({n})",
  "Nessun altro capitolo rimanda qui.":
    "Kein anderes Kapitel verweist hierher.",
  "da {from}":
    "aus {from}",
  "Punti di arrivo in questo capitolo ({n})":
    "Verweisziele in diesem Kapitel ({n})",
  "Paragrafi, figure e segnalibri di questo capitolo compariranno qui.":
    "Abschnitte, Abbildungen und Lesezeichen dieses Kapitels erscheinen hier.",
} satisfies Record<string, string>;
