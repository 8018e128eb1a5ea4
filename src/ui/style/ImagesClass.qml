pragma Singleton
import QtQuick

// The app's pictures: SVG paths, stroked on a grid of 24 by 24. `Icon` draws them by name.
QtObject {
    readonly property string ring: "M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0 "

    readonly property var paths: ({
        menu: "M4 7h16 M4 12h16 M4 17h16",
        close: "M6 6l12 12 M18 6L6 18",
        plus: "M12 5v14 M5 12h14",
        minus: "M5 12h14",
        check: "M5 12.5l4.5 4.5L19 7.5",
        up: "M6 15l6-6l6 6",
        down: "M6 9l6 6l6-6",
        left: "M15 6l-6 6l6 6",
        right: "M9 6l6 6l-6 6",
        arrowUp: "M12 19V5 M6 11l6-6l6 6",
        arrowDown: "M12 5v14 M6 13l6 6l6-6",
        arrowRight: "M5 12h14 M13 6l6 6l-6 6",
        thumbsUp: "M3.5 11h4v9h-4z M7.5 11l3.5-7a2.5 2.5 0 0 1 2.5 2.5V9.5h5a2 2 0 0 1 2 2.3l-1.1 6.5a2 2 0 0 1 -2 1.7H7.5",
        thumbsDown: "M3.5 13h4V4h-4z M7.5 13l3.5 7a2.5 2.5 0 0 0 2.5-2.5V14.5h5a2 2 0 0 0 2-2.3l-1.1-6.5a2 2 0 0 0 -2-1.7H7.5",
        search: "M4 10.5a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0 -13 0 M15.5 15.5L20 20",
        info: ring + "M12 11v5.5 M12 7.6v0.2",
        help: ring + "M9.4 9.5a2.6 2.6 0 1 1 3.9 2.25c-0.8 0.5 -1.3 0.9 -1.3 1.85 M12 16.7v0.2",
        error: ring + "M12 7.5V13 M12 16.3v0.2",
        success: ring + "M8 12.3l2.8 2.8L16 9.6",
        clock: ring + "M12 7v5l3.5 2",
        globe: ring + "M3 12h18 M12 3c-5 5 -5 13 0 18c5-5 5-13 0-18",
        warning: "M12 4l9 16H3z M12 10.5v4 M12 17.2v0.1",
        notification: "M5 17c1.5-1.5 1.5-3 1.5-7a5.5 5.5 0 0 1 11 0c0 4 0 5.5 1.5 7z M10 20.5h4",
        user: "M8 8a4 4 0 1 0 8 0a4 4 0 1 0 -8 0 M4.5 20c0.8-4 4-5 7.5-5s6.7 1 7.5 5",
        team: "M5.5 8.5a3.5 3.5 0 1 0 7 0a3.5 3.5 0 1 0 -7 0 M2.5 19.5c0.6-3.5 3.3-4.5 6.5-4.5s5.9 1 6.5 4.5 "
            + "M16 5.3a3.5 3.5 0 0 1 0 6.4 M18 15.3c2 0.6 3.2 2 3.5 4.2",
        key: "M3.5 16a4.5 4.5 0 1 0 9 0a4.5 4.5 0 1 0 -9 0 M11.3 12.7L20 4 M16.5 7.5l3 3",
        lock: "M5.5 11h13v9h-13z M8.5 11V7.5a3.5 3.5 0 0 1 7 0V11",
        mail: "M3.5 6h17v12h-17z M3.5 7l8.5 6.5L20.5 7",
        home: "M4 11l8-7l8 7v9h-5.5v-6h-5v6H4z",
        lineup: "M9 4L3 7l2 4.5l2-1V20h10v-9.5l2 1L21 7l-6-3a3 3 0 0 1 -6 0z",
        waivers: "M6 8a4 4 0 1 0 8 0a4 4 0 1 0 -8 0 M3 20c0.7-4 3.7-5 7-5s6.3 1 7 5 M19.5 8v6 M16.5 11h6",
        trade: "M4 8h15 M15 4l4 4l-4 4 M20 16H5 M9 12l-4 4l4 4",
        scales: "M12 4v16 M8 20h8 M5 7h14 M5.5 7l-3 7a3.4 3.4 0 0 0 6 0z M18.5 7l-3 7a3.4 3.4 0 0 0 6 0z",
        board: "M4 5h16v14H4z M4 10h16 M4 14.5h16 M10 5v14",
        list: "M9 7h11 M9 12h11 M9 17h11 M4.5 7h0.2 M4.5 12h0.2 M4.5 17h0.2",
        star: "M12 3.5l2.6 5.6l6 0.7l-4.4 4.2l1.2 6l-5.4-3l-5.4 3l1.2-6L3.4 9.8l6-0.7z",
        edit: "M4 20l1-4.5L16 4.5L19.5 8l-11 11z M13.5 7l3.5 3.5",
        trophy: "M7.5 4h9v5.5a4.5 4.5 0 0 1 -9 0z M7.5 6H4c0 3 1.5 5 4 5.3 M16.5 6H20c0 3 -1.5 5 -4 5.3 "
              + "M12 14v6 M8 20h8",
        crown: "M5 18L3.5 8l5 3.5L12 5l3.5 6.5l5-3.5L19 18z",
        football: "M4.5 19.5C3 10 10 3 19.5 4.5C21 14 14 21 4.5 19.5z M9 15l6-6 M9.5 11.5l3 3 M11.5 9.5l3 3",
        calendar: "M4 6h16v14H4z M4 10.5h16 M8.5 3.5v4 M15.5 3.5v4",
        chart: "M5.5 20v-7 M12 20V5 M18.5 20V9.5",
        gauge: "M5 18.5a9 9 0 1 1 14 0 M12 13.5l4-5",
        settings: "M4 7h9 M17 7h3 M15 4.5v5 M4 17h3 M11 17h9 M9 14.5v5",
        refresh: "M19.5 13a7.5 7.5 0 1 1 -1.7-5.8L20 9.5 M20 4.5v5h-5",
        send: "M20.5 3.5L3.5 10.5l7 3l3 7z M10.5 13.5l10-10",
        save: "M12 4v11 M7.5 10.5L12 15l4.5-4.5 M4.5 16v4h15v-4",
        folder: "M3.5 5.5h6l2 2.5h9v11h-17z",
        file: "M6 3.5h8l4 4v13H6z M13.5 3.5V8H18",
        trash: "M4.5 7h15 M9.5 7V4h5v3 M6.5 7l1 13h9l1-13",
        external: "M14 4h6v6 M20 4l-9 9 M18 14v6H4V6h6",
        logOff: "M10 4H4.5v16H10 M10 12h10 M16 8l4 4l-4 4",
        power: "M12 3.5V12 M7 6.7a7.7 7.7 0 1 0 10 0",
        code: "M8 7l-5 5l5 5 M16 7l5 5l-5 5"
    })

    // The icon that stands for an image path of the theme table: its file name without the ending.
    function named(source: string): string {
        return source.slice(source.lastIndexOf("/") + 1, source.lastIndexOf("."));
    }
}
