export default {
  "Approva e blocca":
    "Genehmigen und sperren",
  "Approvato":
    "Genehmigt",
  "Approvato da {by}":
    "Genehmigt von {by}",
  "Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.":
    "Prüfverfahren aktivieren? Bei der Druckfassung wird geprüft, ob alle Kapitel genehmigt und unverändert sind.",
  "Capitoli esportati nella cartella «Revisione» e e-mail aperta.":
    "Kapitel in den Ordner „Revisione“ exportiert und E-Mail geöffnet.",
  "Capitoli inviati al relatore":
    "Kapitel an den Betreuer gesendet",
  "Capitoli scaricati ed e-mail aperta: ricordati di allegarli.":
    "Kapitel heruntergeladen und E-Mail geöffnet: denk daran, sie anzuhängen.",
  "Capitolo approvato":
    "Kapitel genehmigt",
  "Capitolo approvato da {by}. Il contenuto è bloccato.":
    "Kapitel genehmigt von {by}. Der Inhalt ist gesperrt.",
  "Capitolo approvato e bloccato.":
    "Kapitel genehmigt und gesperrt.",
  "Capitolo approvato. Il contenuto è bloccato.":
    "Kapitel genehmigt. Der Inhalt ist gesperrt.",
  "Capitolo non inviato per la revisione.":
    "Kapitel nicht zur Prüfung gesendet.",
  "Capitolo scongelato":
    "Kapitel entsperrt",
  "Codice di approvazione":
    "Genehmigungscode",
  "Codice di approvazione non corretto.":
    "Falscher Genehmigungscode.",
  "Da inviare":
    "Zu senden",
  "Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.":
    "Prüfverfahren deaktivieren? Die Druckfassung prüft dann nichts mehr. Der Vorgang bleibt protokolliert.",
  "E-mail aperta.":
    "E-Mail geöffnet.",
  "E-mail del relatore":
    "E-Mail des Betreuers",
  "Esporta il registro in PDF":
    "Protokoll als PDF exportieren",
  "I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.":
    "Die Dateien kommen in den Ordner „Revisione“ (wenn du eine Cloud-Sicherung eingerichtet hast) oder werden heruntergeladen, und die vorausgefüllte E-Mail öffnet sich.",
  "Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.":
    "Das Kapitel wurde nach dem Senden geändert: sende es erneut an den Betreuer.",
  "Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.":
    "Gib den Genehmigungscode ein, den dir der Betreuer mitgeteilt hat, und seinen Namen.",
  "Inserisci prima l’e-mail del relatore qui sotto.":
    "Gib zuerst unten die E-Mail des Betreuers ein.",
  "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.":
    "Sende Kapitel an den Betreuer, erhalte die Genehmigung und sperre genehmigte Kapitel mit dem Wasserzeichen „Genehmigt“. Die Genehmigung ist an einen Fingerabdruck des Inhalts gebunden: ändert sich das Kapitel, muss es erneut genehmigt werden.",
  "Invia i capitoli selezionati al relatore":
    "Ausgewählte Kapitel an den Betreuer senden",
  "Inviato":
    "Gesendet",
  "L’e-mail del relatore non è valida.":
    "Die E-Mail des Betreuers ist ungültig.",
  "Modifica con revisione disattivata":
    "Änderung bei deaktivierter Prüfung",
  "Modificato dopo l’approvazione":
    "Nach der Genehmigung geändert",
  "Mostra il registro ({n})":
    "Protokoll anzeigen ({n})",
  "Nascondi il registro":
    "Protokoll ausblenden",
  "Nessun evento registrato.":
    "Keine Ereignisse protokolliert.",
  "Nome e cognome del relatore":
    "Vor- und Nachname des Betreuers",
  "Non viene mai mostrata sulla tesi; serve solo per l’invio.":
    "Wird nie in der Arbeit angezeigt; dient nur zum Senden.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi.":
    "Um das Kapitel „{ch}“ zu entsperren, gib das Passwort der Arbeit ein.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.":
    "Um das Kapitel „{ch}“ zu entsperren, gib das Passwort der Arbeit ein. Es verliert das Wasserzeichen „Genehmigt“ und muss erneut genehmigt werden.",
  "Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)":
    "Diese Arbeit erfordert die Genehmigung der Kapitel durch den Betreuer (geprüft bei der Druckfassung)",
  "Registra approvazione":
    "Genehmigung erfassen",
  "Revisione":
    "Prüfung",
  "Revisione attivata":
    "Prüfung aktiviert",
  "Revisione del relatore":
    "Prüfung durch den Betreuer",
  "Revisione disattivata":
    "Prüfung deaktiviert",
  "Scongela":
    "Entsperren",
};
