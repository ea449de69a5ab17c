// The interface texts of the thesis's password protection.
export default {
  "Almeno 8 caratteri.":
    "Mindestens 8 Zeichen.",
  "Apri":
    "Öffnen",
  "Cambia la password":
    "Passwort ändern",
  "Cambia password":
    "Passwort ändern",
  "Codice copiato.":
    "Code kopiert.",
  "Codice di recupero":
    "Wiederherstellungscode",
  "Codice salvato nel file.":
    "Code in der Datei gespeichert.",
  "Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.":
    "Mit einem Passwort werden die Datei der Arbeit, die automatische Kopie und die Sicherungen verschlüsselt: Ohne Passwort oder Wiederherstellungscode kann niemand sie lesen.",
  "Conferma":
    "Bestätigen",
  "Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.":
    "Bewahre diesen Code an einem sicheren Ort auf (nicht im selben Ordner wie die Arbeit). Er öffnet die Arbeit, wenn du das Passwort vergisst. Ohne Passwort und ohne diesen Code kann niemand die Arbeit wiederherstellen, auch nicht der Autor von Folium.",
  "Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno.":
    "Bewahre ihn auf: Er öffnet die Arbeit, wenn du das Passwort vergisst. Ohne Passwort und Code kann niemand die Arbeit wiederherstellen.",
  "Copia automatica cifrata: serve la password":
    "Verschlüsselte automatische Kopie: Passwort erforderlich",
  "Copia non riuscita: trascrivi il codice a mano.":
    "Kopieren fehlgeschlagen: Schreibe den Code von Hand ab.",
  "Fatto, l’ho salvato":
    "Fertig, ich habe ihn gespeichert",
  "Folium — codice di recupero della tesi":
    "Folium — Wiederherstellungscode der Arbeit",
  "Genera nuovo codice":
    "Neuen Code erzeugen",
  "Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.":
    "Einen neuen Wiederherstellungscode erzeugen. Der alte Code funktioniert dann nicht mehr. Das Passwort bleibt gleich.",
  "Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.":
    "Ich habe verstanden: Ohne Passwort und ohne Wiederherstellungscode lässt sich die Arbeit nicht mehr öffnen.",
  "Ho dimenticato la password":
    "Ich habe das Passwort vergessen",
  "Il file cifrato è danneggiato.":
    "Die verschlüsselte Datei ist beschädigt.",
  "Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?":
    "Die Datei der Arbeit wird wieder unverschlüsselt gespeichert und ist ohne Passwort für jeden lesbar. Fortfahren?",
  "Il promemoria non può contenere la password.":
    "Die Gedächtnisstütze darf das Passwort nicht enthalten.",
  "Inserisci il codice di recupero per aprire la tesi.":
    "Gib den Wiederherstellungscode ein, um die Arbeit zu öffnen.",
  "Inserisci la password per aprire la tesi.":
    "Gib das Passwort ein, um die Arbeit zu öffnen.",
  "La cifratura non è disponibile su questo sistema.":
    "Verschlüsselung ist auf diesem System nicht verfügbar.",
  "La tesi non è protetta":
    "Die Arbeit ist nicht geschützt",
  "La tesi è ora protetta con la password.":
    "Die Arbeit ist jetzt mit dem Passwort geschützt.",
  "Le password non coincidono.":
    "Die Passwörter stimmen nicht überein.",
  "Nessuna tesi aperta":
    "Keine Arbeit geöffnet",
  "Nuovo codice di recupero":
    "Neuer Wiederherstellungscode",
  "Nuovo codice di recupero generato.":
    "Neuer Wiederherstellungscode erzeugt.",
  "Password":
    "Passwort",
  "Password della tesi":
    "Passwort der Arbeit",
  "Password non corretta.":
    "Falsches Passwort.",
  "Password o codice di recupero non corretti.":
    "Passwort oder Wiederherstellungscode falsch.",
  "Per modificare la protezione della tesi, conferma con la password attuale.":
    "Bestätige mit dem aktuellen Passwort, um den Schutz der Arbeit zu ändern.",
  "Promemoria (facoltativo, leggibile da chiunque)":
    "Gedächtnisstütze (optional, für jeden lesbar)",
  "Promemoria: {hint}":
    "Gedächtnisstütze: {hint}",
  "Proteggi con una password…":
    "Mit einem Passwort schützen…",
  "Proteggi la tesi":
    "Arbeit schützen",
  "Proteggi la tesi con una password":
    "Arbeit mit einem Passwort schützen",
  "Protezione":
    "Schutz",
  "Protezione della tesi":
    "Schutz der Arbeit",
  "Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.":
    "Diese Arbeit ist mit einem Passwort verschlüsselt. Die .folium-Datei und die automatische Kopie sind ohne es nicht lesbar.",
  "Ripeti la password":
    "Passwort wiederholen",
  "Riprendi la tesi protetta":
    "Geschützte Arbeit fortsetzen",
  "Salva in un file":
    "In einer Datei speichern",
  "Salvataggio annullato: la protezione non è stata attivata.":
    "Speichern abgebrochen: Der Schutz wurde nicht aktiviert.",
  "Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.":
    "Speichern fehlgeschlagen: Die Änderung gilt ab dem nächsten Speichern.",
  "Tesi protetta":
    "Geschützte Arbeit",
  "Togli la password":
    "Passwort entfernen",
  "Togliere la protezione?":
    "Schutz entfernen?",
  "Usa la password":
    "Passwort verwenden",
} satisfies Record<string, string>;
