// The interface texts of the thesis's password protection.
export default {
  "Almeno 8 caratteri.":
    "Al menos 8 caracteres.",
  "Apri":
    "Abrir",
  "Cambia la password":
    "Cambiar la contraseña",
  "Cambia password":
    "Cambiar contraseña",
  "Codice copiato.":
    "Código copiado.",
  "Codice di recupero":
    "Código de recuperación",
  "Codice salvato nel file.":
    "Código guardado en el archivo.",
  "Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.":
    "Con una contraseña, el archivo de la tesis, la copia automática y las copias de seguridad se cifran: sin la contraseña o el código de recuperación nadie puede leerlos.",
  "Conferma":
    "Confirmar",
  "Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.":
    "Guarda este código en un lugar seguro (no en la misma carpeta que la tesis). Abre la tesis si olvidas la contraseña. Sin la contraseña y sin este código, nadie puede recuperar la tesis, ni siquiera el autor de Folium.",
  "Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno.":
    "Consérvalo: abre la tesis si olvidas la contraseña. Sin contraseña ni código, nadie puede recuperar la tesis.",
  "Copia automatica cifrata: serve la password":
    "Copia automática cifrada: se necesita la contraseña",
  "Copia non riuscita: trascrivi il codice a mano.":
    "No se pudo copiar: anota el código a mano.",
  "Fatto, l’ho salvato":
    "Hecho, lo he guardado",
  "Folium — codice di recupero della tesi":
    "Folium — código de recuperación de la tesis",
  "Genera nuovo codice":
    "Generar nuevo código",
  "Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.":
    "Genera un nuevo código de recuperación. El código antiguo dejará de funcionar. La contraseña no cambia.",
  "Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.":
    "Lo entiendo: sin la contraseña y sin el código de recuperación la tesis ya no se puede abrir.",
  "Ho dimenticato la password":
    "He olvidado la contraseña",
  "Il file cifrato è danneggiato.":
    "El archivo cifrado está dañado.",
  "Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?":
    "El archivo de la tesis volverá a estar sin cifrar, y cualquiera podrá abrirlo sin contraseña. ¿Quieres continuar?",
  "Il promemoria non può contenere la password.":
    "El recordatorio no puede contener la contraseña.",
  "Inserisci il codice di recupero per aprire la tesi.":
    "Introduce el código de recuperación para abrir la tesis.",
  "Inserisci la password per aprire la tesi.":
    "Introduce la contraseña para abrir la tesis.",
  "La cifratura non è disponibile su questo sistema.":
    "El cifrado no está disponible en este sistema.",
  "La tesi non è protetta":
    "La tesis no está protegida",
  "La tesi è ora protetta con la password.":
    "La tesis ahora está protegida con la contraseña.",
  "Le password non coincidono.":
    "Las contraseñas no coinciden.",
  "Nessuna tesi aperta":
    "No hay ninguna tesis abierta",
  "Nuovo codice di recupero":
    "Nuevo código de recuperación",
  "Nuovo codice di recupero generato.":
    "Nuevo código de recuperación generado.",
  "Password":
    "Contraseña",
  "Password della tesi":
    "Contraseña de la tesis",
  "Password non corretta.":
    "Contraseña incorrecta.",
  "Password o codice di recupero non corretti.":
    "Contraseña o código de recuperación incorrectos.",
  "Per modificare la protezione della tesi, conferma con la password attuale.":
    "Para modificar la protección de la tesis, confirma con la contraseña actual.",
  "Promemoria (facoltativo, leggibile da chiunque)":
    "Recordatorio (opcional, legible por cualquiera)",
  "Promemoria: {hint}":
    "Recordatorio: {hint}",
  "Proteggi con una password…":
    "Proteger con una contraseña…",
  "Proteggi la tesi":
    "Proteger la tesis",
  "Proteggi la tesi con una password":
    "Proteger la tesis con una contraseña",
  "Protezione":
    "Protección",
  "Protezione della tesi":
    "Protección de la tesis",
  "Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.":
    "Esta tesis está cifrada con una contraseña. El archivo .folium y la copia automática no se pueden leer sin ella.",
  "Ripeti la password":
    "Repite la contraseña",
  "Riprendi la tesi protetta":
    "Reanudar la tesis protegida",
  "Salva in un file":
    "Guardar en un archivo",
  "Salvataggio annullato: la protezione non è stata attivata.":
    "Guardado cancelado: la protección no se ha activado.",
  "Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.":
    "No se pudo guardar: el cambio se aplicará en el próximo guardado.",
  "Tesi protetta":
    "Tesis protegida",
  "Togli la password":
    "Quitar la contraseña",
  "Togliere la protezione?":
    "¿Quitar la protección?",
  "Usa la password":
    "Usar la contraseña",
} satisfies Record<string, string>;
