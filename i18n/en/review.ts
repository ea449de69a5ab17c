export default {
  "Approva e blocca":
    "Approve and lock",
  "Approvato":
    "Approved",
  "Approvato da {by}":
    "Approved by {by}",
  "Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.":
    "Turn on the review process? At the print-shop stage every chapter will be checked to be approved and unchanged.",
  "Capitoli esportati nella cartella «Revisione» e e-mail aperta.":
    "Chapters exported to the “Revisione” folder and e-mail opened.",
  "Capitoli inviati al relatore":
    "Chapters sent to the supervisor",
  "Capitoli scaricati ed e-mail aperta: ricordati di allegarli.":
    "Chapters downloaded and e-mail opened: remember to attach them.",
  "Capitolo approvato":
    "Chapter approved",
  "Capitolo approvato da {by}. Il contenuto è bloccato.":
    "Chapter approved by {by}. The content is locked.",
  "Capitolo approvato e bloccato.":
    "Chapter approved and locked.",
  "Capitolo approvato. Il contenuto è bloccato.":
    "Chapter approved. The content is locked.",
  "Capitolo non inviato per la revisione.":
    "Chapter not sent for review.",
  "Capitolo scongelato":
    "Chapter unlocked",
  "Codice di approvazione":
    "Approval code",
  "Codice di approvazione non corretto.":
    "Incorrect approval code.",
  "Da inviare":
    "To send",
  "Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.":
    "Turn off the review process? The print-shop stage will no longer check anything. The change stays on record.",
  "E-mail aperta.":
    "E-mail opened.",
  "E-mail del relatore":
    "Supervisor’s e-mail",
  "Esporta il registro in PDF":
    "Export the log as PDF",
  "I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.":
    "The files go into the “Revisione” folder (if you set up a cloud backup) or are downloaded, and the prefilled e-mail opens.",
  "Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.":
    "The chapter was modified after sending: send it to the supervisor again.",
  "Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.":
    "Enter the approval code your supervisor gave you and their name.",
  "Inserisci prima l’e-mail del relatore qui sotto.":
    "First enter the supervisor’s e-mail below.",
  "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.":
    "Send chapters to your supervisor, receive the approval and lock approved chapters with the “Approved” watermark. The approval is tied to a fingerprint of the content: if the chapter changes, it must be approved again.",
  "Invia i capitoli selezionati al relatore":
    "Send the selected chapters to the supervisor",
  "Inviato":
    "Sent",
  "L’e-mail del relatore non è valida.":
    "The supervisor’s e-mail is not valid.",
  "Modifica con revisione disattivata":
    "Edit with review turned off",
  "Modificato dopo l’approvazione":
    "Modified after approval",
  "Mostra il registro ({n})":
    "Show the log ({n})",
  "Nascondi il registro":
    "Hide the log",
  "Nessun evento registrato.":
    "No events recorded.",
  "Nome e cognome del relatore":
    "Supervisor’s full name",
  "Non viene mai mostrata sulla tesi; serve solo per l’invio.":
    "Never shown in the thesis; used only for sending.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi.":
    "To unlock the chapter “{ch}” enter the thesis password.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.":
    "To unlock the chapter “{ch}” enter the thesis password. It will lose the “Approved” watermark and must be approved again.",
  "Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)":
    "This thesis requires the supervisor’s approval of its chapters (checked at the print-shop stage)",
  "Registra approvazione":
    "Record approval",
  "Revisione":
    "Review",
  "Revisione attivata":
    "Review turned on",
  "Revisione del relatore":
    "Supervisor review",
  "Revisione disattivata":
    "Review turned off",
  "Scongela":
    "Unlock",
};
