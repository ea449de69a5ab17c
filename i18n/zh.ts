export default {
  "Avvisami quando esce una nuova versione":
    "有新版本时通知我",
  "Chiudi":
    "关闭",
  "Funzione disponibile solo nell’app desktop":
    "此功能仅在桌面应用中可用",
  "Il file non è una tesi Folium valida.":
    "该文件不是有效的 Folium 论文。",
  "Impostazioni":
    "设置",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "论文已为印刷定稿冻结：需要解锁码才能修改。",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "服务密钥仅在关闭应用前保存在内存中：系统密钥环不可用。",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "无法读取设置，已恢复为默认值。旧文件已保留。",
  "Lingua dell’interfaccia":
    "界面语言",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "在浏览器中不会保存服务密钥。",
  "Nuovo capitolo":
    "新章节",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "在这里撰写你的论文，从最初的提纲到交给印刷店的定稿。",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "你正在浏览器中使用 Folium：文件、打印和密钥环功能仅在桌面应用中可用。",
  "Tema: automatico":
    "主题：自动",
  "Tema: chiaro":
    "主题：浅色",
  "Tema: scuro":
    "主题：深色",
  "Ti diamo il benvenuto in Folium":
    "欢迎使用 Folium",
} satisfies Record<string, string>;
