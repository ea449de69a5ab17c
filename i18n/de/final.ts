export default {
  "Apri la Revisione":
    "Prüfung öffnen",
  "Avanti":
    "Weiter",
  "Codice di sblocco":
    "Entsperrcode",
  "Codice di sblocco (almeno 4 caratteri)":
    "Entsperrcode (mindestens 4 Zeichen)",
  "Codice non corretto.":
    "Falscher Code.",
  "Conferma e codice":
    "Bestätigung und Code",
  "Confermo: questa è la versione definitiva per la tipografia.":
    "Ich bestätige: Dies ist die endgültige Fassung für die Druckerei.",
  "Congelamento annullato: la tesi deve essere salvata su file.":
    "Einfrieren abgebrochen: Die Arbeit muss in einer Datei gespeichert werden.",
  "Congelata":
    "Eingefroren",
  "Controlli":
    "Prüfungen",
  "Copia Word della versione definitiva salvata":
    "Word-Kopie der endgültigen Fassung gespeichert",
  "Data e ora verranno registrate come fine della tesi.":
    "Datum und Uhrzeit werden als Abschluss der Arbeit erfasst.",
  "Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.":
    "Nach dem Einfrieren kann sie nicht mehr bearbeitet werden. Zum Entsperren brauchst du den Code, den du jetzt wählst: Bewahre ihn auf, er kann nicht wiederhergestellt werden.",
  "Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.":
    "Ich habe die Arbeit und die Prüfungen durchgesehen: Ich möchte die endgültige Fassung vorbereiten.",
  "I due codici non coincidono.":
    "Die beiden Codes stimmen nicht überein.",
  "Impagina il PDF per la tipografia":
    "PDF für die Druckerei setzen",
  "Indietro":
    "Zurück",
  "La tesi verrà salvata e congelata.":
    "Die Arbeit wird gespeichert und eingefroren.",
  "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.":
    "Die Arbeit wurde am {date} für die Druckerei eingefroren. Um sie wieder zu bearbeiten, gib den Entsperrcode ein. Das Auftauen wird in der Statistik erfasst.",
  "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.":
    "Die Fassung für die Druckerei ist die endgültige: Sie wird gespeichert, eingefroren und in der Statistik als Abschluss der Arbeit erfasst. Für Proben und Entwürfe nutze stattdessen „Esporta (prova)“, das nichts verändert.",
  "Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.":
    "Wähle in der PDF-Vorschau die Sprache im Menü oben und speichere für jede ein PDF.",
  "Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.":
    "Erstelle jetzt das PDF für die Druckerei. Du kannst auch eine Kopie in Word speichern.",
  "Revisione del relatore: la tesi non è pronta.":
    "Prüfung durch den Betreuer: Die Arbeit ist nicht bereit.",
  "Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.":
    "Prüfung: {n} Kapitel sind nicht genehmigt oder wurden geändert. Kläre das vor dem Einfrieren.",
  "Ripeti il codice":
    "Code wiederholen",
  "Salva anche in Word":
    "Auch in Word speichern",
  "Salva e congela":
    "Speichern und einfrieren",
  "Scongela la tesi":
    "Arbeit auftauen",
  "Scongela…":
    "Auftauen…",
  "Sono autorizzato a modificare la versione definitiva.":
    "Ich bin berechtigt, die endgültige Fassung zu ändern.",
  "Tesi congelata il {date}.":
    "Arbeit eingefroren am {date}.",
  "Tesi congelata per la tipografia il {date}: sola lettura.":
    "Arbeit am {date} für die Druckerei eingefroren: nur lesen.",
  "Tesi scongelata: puoi di nuovo modificarla.":
    "Arbeit aufgetaut: Du kannst sie wieder bearbeiten.",
  "Tipografia":
    "Druckerei",
  "Tipografia (congelata)":
    "Druckerei (eingefroren)",
  "Tipografia — versione definitiva":
    "Druckerei — endgültige Fassung",
  "Tipografia: versione definitiva":
    "Druckerei: endgültige Fassung",
  "Trascrizioni in appendice":
    "Transkripte im Anhang",
  "Versione definitiva: salva e congela la tesi":
    "Endgültige Fassung: Arbeit speichern und einfrieren",
  "modificato dopo l’approvazione":
    "nach der Genehmigung geändert",
  "non approvato":
    "nicht genehmigt",
};
