"test.unknown"() : () -> ()
