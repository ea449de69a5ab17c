// The interface texts of the thesis's password protection.
export default {
  "Almeno 8 caratteri.":
    "At least 8 characters.",
  "Apri":
    "Open",
  "Cambia la password":
    "Change the password",
  "Cambia password":
    "Change password",
  "Codice copiato.":
    "Code copied.",
  "Codice di recupero":
    "Recovery code",
  "Codice salvato nel file.":
    "Code saved to the file.",
  "Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.":
    "With a password the thesis file, the automatic copy and the backups are encrypted: without the password or the recovery code nobody can read them.",
  "Conferma":
    "Confirm",
  "Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.":
    "Keep this code in a safe place (not in the same folder as the thesis). It opens the thesis if you forget the password. Without the password and without this code, nobody can recover the thesis, not even the author of Folium.",
  "Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno.":
    "Keep it: it opens the thesis if you forget the password. Without password or code, nobody can recover the thesis.",
  "Copia automatica cifrata: serve la password":
    "Encrypted automatic copy: the password is needed",
  "Copia non riuscita: trascrivi il codice a mano.":
    "Copying failed: write the code down by hand.",
  "Fatto, l’ho salvato":
    "Done, I have saved it",
  "Folium — codice di recupero della tesi":
    "Folium — recovery code of the thesis",
  "Genera nuovo codice":
    "Generate new code",
  "Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.":
    "Generate a new recovery code. The old code will no longer work. The password does not change.",
  "Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.":
    "I understand: without the password and without the recovery code the thesis can no longer be opened.",
  "Ho dimenticato la password":
    "I forgot the password",
  "Il file cifrato è danneggiato.":
    "The encrypted file is damaged.",
  "Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?":
    "The thesis file will be stored unencrypted again, readable by anyone without a password. Do you want to continue?",
  "Il promemoria non può contenere la password.":
    "The reminder cannot contain the password.",
  "Inserisci il codice di recupero per aprire la tesi.":
    "Enter the recovery code to open the thesis.",
  "Inserisci la password per aprire la tesi.":
    "Enter the password to open the thesis.",
  "La cifratura non è disponibile su questo sistema.":
    "Encryption is not available on this system.",
  "La tesi non è protetta":
    "The thesis is not protected",
  "La tesi è ora protetta con la password.":
    "The thesis is now protected with the password.",
  "Le password non coincidono.":
    "The passwords do not match.",
  "Nessuna tesi aperta":
    "No thesis open",
  "Nuovo codice di recupero":
    "New recovery code",
  "Nuovo codice di recupero generato.":
    "New recovery code generated.",
  "Password":
    "Password",
  "Password della tesi":
    "Thesis password",
  "Password non corretta.":
    "Incorrect password.",
  "Password o codice di recupero non corretti.":
    "Incorrect password or recovery code.",
  "Per modificare la protezione della tesi, conferma con la password attuale.":
    "To change the thesis's protection, confirm with the current password.",
  "Promemoria (facoltativo, leggibile da chiunque)":
    "Reminder (optional, readable by anyone)",
  "Promemoria: {hint}":
    "Reminder: {hint}",
  "Proteggi con una password…":
    "Protect with a password…",
  "Proteggi la tesi":
    "Protect the thesis",
  "Proteggi la tesi con una password":
    "Protect the thesis with a password",
  "Protezione":
    "Protection",
  "Protezione della tesi":
    "Thesis protection",
  "Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.":
    "This thesis is encrypted with a password. The .folium file and the automatic copy cannot be read without it.",
  "Ripeti la password":
    "Repeat the password",
  "Riprendi la tesi protetta":
    "Resume the protected thesis",
  "Salva in un file":
    "Save to a file",
  "Salvataggio annullato: la protezione non è stata attivata.":
    "Saving cancelled: protection was not turned on.",
  "Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.":
    "Saving failed: the change takes effect at the next save.",
  "Tesi protetta":
    "Protected thesis",
  "Togli la password":
    "Remove the password",
  "Togliere la protezione?":
    "Remove the protection?",
  "Usa la password":
    "Use the password",
} satisfies Record<string, string>;
